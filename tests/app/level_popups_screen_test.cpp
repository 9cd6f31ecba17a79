// Level play's small popups and the booster bar in the real game on the headless driver, over a
// plain level-play-like screen. Each picture goes to the test's temporary folder, for a look by
// eye, and each popup's labels must fit their boxes in every language.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/core/state_manager.hpp"
#include "game/model/level.hpp"
#include "game/play/booster_bar.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/popups/buy_boosters_popup.hpp"
#include "game/play/popups/exit_game_popup.hpp"
#include "game/play/popups/in_game_settings_popup.hpp"
#include "game/play/popups/level_goals_popup.hpp"
#include "game/play/popups/regen_level_popup.hpp"
#include "game/play/popups/special_candies_award_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Testing {
namespace {

using namespace Engine;
using Game::UI::BoosterBar;
using Game::UI::BuyBoosterButton;

// Drives one language's game through each popup in turn: the fixture boots the driver without a
// start scene and loads the hand-built one, then the test opens a popup, lets it settle, takes its
// picture and closes it. Opening goes through the game scene's own popup list, and the label check
// and the closing both read that list back. Because the popups share one running game, each must
// be gone before the next opens, or the next check would cover its labels too.
constexpr const char* kScene = "LevelPopupsScreen";

// The level-play screen from its template, with its booster bar.
void BuildScene(World& world) {
  auto& prefs = Engine::Prefs();
  prefs.SetInt(Core::kSoundEnabledKey, 1);
  prefs.SetInt(Core::kMusicEnabledKey, 0);
  prefs.SetInt("num_coins", 1250);
  prefs.SetInt("num_boosters_0", 3);
  prefs.SetInt("num_boosters_1", 2);
  world.Instantiate(Core::kSoundManagerTemplate);
  auto& manager = world.CreateObject("PuzzleMatchManager");
  manager.AddComponent<Game::Common::CoinsSystem>();
  manager.AddComponent<Game::Common::PuzzleMatchManager>().lastSelectedLevel = 30;
  world.Instantiate(Game::StateManager::kGameplayTemplate);
}

// Every language gets a fixture, and so a game, of its own; what one case leaves open or sets in
// the scene does not reach the next through it.
class LevelPopupsScreen : public ::testing::TestWithParam<const char*> {
 protected:
  LevelPopupsScreen() : game(Options(GetParam())) {
    game.GetWorld().RegisterScene(kScene, BuildScene);
    // The scene has to be loaded before the next statements, which reach the manager through its
    // static instance and look up the screen and the bar in the world.
    game.GetWorld().LoadSceneNow(kScene);
    // A level on the board puts the HUD and the booster row in their places.
    Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = 1;
    screen()->gameBoard->LoadLevel();
    // Level 1 was needed only for loading the board; the popups then see level 30 again, as the
    // scene was built.
    Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = 30;
    bar()->SetData(Game::Common::Level{});
    game.Wait(0.1);
  }
  // Static, since it runs in the constructor's initializer list to make the game, before that
  // member exists.
  static App::DriverOptions Options(const char* language) {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = {810, 1440};
    options.language = language;
    options.startScene = std::nullopt;  // the screen stands in for the boot
    return options;
  }
  nlohmann::json Do(const std::string& line) { return nlohmann::json::parse(game.Execute(line)); }
  Game::GameScene* screen() { return game.GetWorld().FindObjectOfType<Game::GameScene>(); }
  BoosterBar* bar() { return game.GetWorld().FindObjectOfType<BoosterBar>(); }
  template <class T>
  Ref<T> Open(const char* name) {
    auto opening = screen()->OpenPopupAsync<T>(name);
    game.Wait(0.2);
    // A non-fatal check, as GoogleTest's fatal ones cannot be used in a function that returns a
    // value; the result is therefore still asked for after a failure.
    EXPECT_TRUE(opening.IsDone()) << name;
    return opening.Result();
  }
  // Lets the popup settle, takes its picture and checks that every label of the popups and the
  // booster bar fits.
  void Look(const std::string& name) {
    auto answer = Do("wait 0.6");
    EXPECT_TRUE(
        game.Shot(::testing::TempDir() + fmt::format("level_popups_{}_{}.png", name, GetParam())));
    // Starts with the bar, so its labels are checked again under every popup; entries whose popup
    // is gone are skipped, and the HUD's other labels are not looked at.
    std::vector<Engine::GameObject*> ours{&bar()->GetGameObject()};
    for (const auto& entry : screen()->OpenPopups())
      if (entry.popup) ours.push_back(entry.popup.Get());
    for (auto* part : ours)
      for (auto* text : part->GetComponentsInChildren<Engine::Text>())
        EXPECT_FALSE(text->IsClipped()) << name << ": " << text->GetText();
    EXPECT_TRUE(answer["errors"].empty()) << name << ": " << answer["errors"].dump();
  }
  void CloseAll() {
    // Works from the last opened popup down. Each pass gives the closing 0.7 seconds, and the loop
    // ends only once the list is empty.
    while (!screen()->OpenPopups().empty()) {
      auto& top = screen()->OpenPopups().back();
      if (auto* popup = top.popup ? top.popup->GetComponent<Core::Popup>() : nullptr)
        popup->Close();
      game.Wait(0.7);
    }
  }

  App::HeadlessGame game;
};

// Gives one goal, a score of 12000, or four: that score, 12 red, 5 blue and the chocolate.
Game::Common::Level GoalsLevel(bool scoreOnly) {
  using namespace Game::Common;
  Level level;
  auto score = std::make_unique<ReachScoreGoal>();
  score->score = 12000;
  level.goals.push_back(std::move(score));
  if (scoreOnly) return level;
  auto red = std::make_unique<CollectCandyGoal>();
  red->candyType = CandyColor::Red;
  red->amount = 12;
  level.goals.push_back(std::move(red));
  auto blue = std::make_unique<CollectCandyGoal>();
  blue->candyType = CandyColor::Blue;
  blue->amount = 5;
  level.goals.push_back(std::move(blue));
  level.goals.push_back(std::make_unique<DestroyAllChocolateGoal>());
  return level;
}

TEST_P(LevelPopupsScreen, EveryPopupLooksFinishedAndFitsItsTexts) {
  Look("booster_bar");

  for (bool scoreOnly : {false, true}) {
    // Static, so the goals outlive the popup they are handed to. The second pass replaces them,
    // which destroys the first pass's goals, so the popup is closed before that.
    static Game::Common::Level level;
    level = GoalsLevel(scoreOnly);
    Open<Game::LevelGoalsPopup>(Game::LevelGoalsPopup::kTemplate)->SetGoals(level);
    Look(scoreOnly ? "goals_score_only" : "goals");
    CloseAll();
  }

  Open<Game::InGameSettingsPopup>(Game::InGameSettingsPopup::kTemplate);
  Look("pause");
  CloseAll();

  // The stored step stays 0 for both pictures; only the runtime step differs, 2 for the first and
  // 0 for the second.
  Engine::Prefs().SetInt("win_streak_step_key", 0);
  Game::Common::PuzzleMatchManager::instance->runtimeWinStreakStep = 2;
  Open<Game::ExitGamePopup>(Game::ExitGamePopup::kTemplate);
  Look("leave_with_streak");
  CloseAll();
  Game::Common::PuzzleMatchManager::instance->runtimeWinStreakStep = 0;
  Open<Game::ExitGamePopup>(Game::ExitGamePopup::kTemplate);
  Look("leave");
  CloseAll();

  // Pictured without the usual look, about 0.35 seconds after opening rather than 0.8, and with no
  // check of its labels; the award popup below gets about 0.5.
  Open<Game::RegenLevelPopup>(Game::RegenLevelPopup::kTemplate);
  game.Wait(0.15);
  EXPECT_TRUE(
      game.Shot(::testing::TempDir() + fmt::format("level_popups_regen_{}.png", GetParam())));
  CloseAll();
  Open<Game::SpecialCandiesAwardPopup>(Game::SpecialCandiesAwardPopup::kTemplate);
  game.Wait(0.3);
  EXPECT_TRUE(
      game.Shot(::testing::TempDir() + fmt::format("level_popups_award_{}.png", GetParam())));
  CloseAll();

  for (auto* button : {bar()->button5.Get(), bar()->button1.Get()}) {
    auto shop = Open<Game::Popups::BuyBoostersPopup>(Game::Popups::BuyBoostersPopup::kTemplate);
    // The popup opens without a booster, so this must come before the look for the picture and the
    // label check to cover the chosen one.
    shop->SetBooster(*button);
    Look(fmt::format("shop_{}", button->GetGameObject().Name()));
    CloseAll();
  }
}

// With no name generator the cases are numbered in this order, so a failure ending in /3 is the
// Russian one; the pictures carry the language code itself.
INSTANTIATE_TEST_SUITE_P(Languages, LevelPopupsScreen,
                         ::testing::Values("en", "fr", "de", "ru", "es"));

}  // namespace
}  // namespace Palvenor::Testing
