// The pre-level popup, the win streak's explanation and the bonus shop in the real game on the
// headless driver, opened on the menu and over level play, and worked by taps alone. Each
// picture goes to the test's temporary folder, for a look by eye, and every label must fit its
// box in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/base_scene.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/menus/start_level_popup.hpp"
#include "game/play/game_scene.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "gift_claimed_today.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Popups::StartLevelPopup;

// Past the bonuses' and the streak's start levels, with their tutorials and the home screen's
// seen, two wins into the streak, with Line bonuses in hand, no Bomb bonus and one ColorBomb
// bonus; level 2 has earned two stars.
constexpr const char* kSave = R"({"AgreeWithPrivacyPolicy": 1, "next_level": 20,
  "Bonuses_Tutorial_Completed": 1, "WinStreak_Tutorial_Completed": 1,
  "SeasonPass_Tutorial_Completed": 1, "RewardedAdTutorial_has_not_booster": 1,
  "RewardedAdTutorial_on_start_after": 1,
  "num_bonuses_0": 2, "num_bonuses_1": 0, "num_bonuses_2": 1, "level_stars_2": 2,
  "win_streak_step_key": 2, "num_coins": 1250})";
constexpr int kLevel = 2;

class PreLevelScreen {
 public:
  // `changes` go over the save; a null removes its key.
  explicit PreLevelScreen(const std::string& language, nlohmann::json changes = {})
      : game(Options(language, std::move(changes))) {
    Do("wait 1.5");  // boot to the menu
  }

  nlohmann::json Do(const std::string& line) { return nlohmann::json::parse(game.Execute(line)); }
  nlohmann::json Tap(const nlohmann::json& answer, const std::string& name, double settle = 0.7) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        auto tapped = Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
        auto settled = Do(fmt::format("wait {}", settle));
        // What happened is told once: keep the tap's part of it.
        for (const char* what : {"sounds", "events"})
          for (auto& item : settled[what]) tapped[what].push_back(item);
        settled["sounds"] = tapped["sounds"];
        settled["events"] = tapped["events"];
        return settled;
      }
    ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump();
    return answer;
  }
  // Opens the pre-level popup for the level on the scene whose canvas shows, as the map and the
  // after-win flow do.
  nlohmann::json OpenStartLevelPopup(int level) {
    auto& world = game.GetWorld();
    Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = level;
    for (auto* scene : world.FindObjectsOfType<Core::BaseScene>()) {
      if (!scene->IsCanvasActive()) continue;
      scene->OpenPopupAsync<StartLevelPopup>(StartLevelPopup::kTemplate).Forget();
      break;
    }
    return Do("wait 0.7");
  }
  Game::Common::PuzzleMatchManager& App() { return *Game::Common::PuzzleMatchManager::instance; }
  // The level on the board of the level-play screen; 0 before one is built.
  int BoardLevel() {
    auto* screen = game.GetWorld().FindObjectOfType<Game::GameScene>();
    return screen && screen->gameBoard ? screen->level().id : 0;
  }
  // Every label of the open popups that does not fit its box.
  std::vector<std::string> ClippedLabels() {
    std::vector<std::string> clipped;
    for (auto* scene : game.GetWorld().FindObjectsOfType<Core::BaseScene>())
      for (const auto& entry : scene->OpenPopups())
        if (entry.popup)
          for (auto* text : entry.popup->GetComponentsInChildren<Engine::Text>())
            if (text->IsClipped()) clipped.push_back(text->GetText());
    return clipped;
  }

  Engine::Testing::TempFolder folder;

 private:
  App::DriverOptions Options(const std::string& language, nlohmann::json changes) {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = {810, 1440};
    options.language = language;
    options.saveFile = folder.Path() / "pre_level.json";
    auto save = nlohmann::json::parse(kSave);
    save["date_last_played"] = GiftClaimedToday();
    if (changes.is_object()) save.merge_patch(changes);
    std::ofstream(*options.saveFile) << save.dump();
    return options;
  }

 public:
  App::HeadlessGame game;
};

class PreLevelLook : public ::testing::TestWithParam<const char*> {};

TEST_P(PreLevelLook, EveryPopupFitsItsLabelsAndShowsNoMissingPicture) {
  PreLevelScreen screen(GetParam());
  auto shot = [&](const char* name) {
    auto answer = screen.Do("wait 0.3");
    EXPECT_TRUE(screen.game.Shot(::testing::TempDir() +
                                 fmt::format("pre_level_{}_{}.png", name, GetParam())));
    EXPECT_EQ(screen.ClippedLabels(), std::vector<std::string>{}) << name;
    EXPECT_TRUE(answer["errors"].empty()) << name << ": " << answer["errors"].dump();
    return answer;
  };
  auto answer = screen.OpenStartLevelPopup(kLevel);
  ASSERT_EQ(answer["popups"], nlohmann::json::array({"StartLevelPopup"}));
  answer = screen.Tap(answer, "LineBonus");
  answer = shot("start");
  answer = screen.Tap(answer, "Info");
  ASSERT_EQ(answer["popups"].back(), "WinStreakPopup");
  answer = shot("streak");
  answer = screen.Tap(answer, "Continue");
  ASSERT_EQ(answer["popups"].back(), "StartLevelPopup") << "the explanation's button closes it";
  // The Bomb bonus is used up: its button opens the shop.
  answer = screen.Tap(answer, "BombBonus");
  ASSERT_EQ(answer["popups"].back(), "BuyBonusPopup");
  shot("shop");
}

INSTANTIATE_TEST_SUITE_P(Languages, PreLevelLook, ::testing::Values("en", "fr", "de", "ru", "es"));

bool HasButton(const nlohmann::json& answer, std::string_view name) {
  return std::ranges::any_of(answer["buttons"], [&](const auto& b) { return b["name"] == name; });
}

bool Passes(const nlohmann::json& answer, const char* state) {
  return answer["state"] == state;
}

// From the map: the bonus shown selected when Play is pressed is placed and paid for, and the
// shop's purchase arrives on its button without selecting it.
TEST(PreLevelPlay, PlayFromTheMapStartsTheLevelWithTheBonusesShownSelected) {
  PreLevelScreen screen("en");
  auto answer = screen.OpenStartLevelPopup(kLevel);
  answer = screen.Tap(answer, "BombBonus");
  answer = screen.Tap(answer, "Buy", 1.0);
  EXPECT_EQ(answer["store"]["num_bonuses_1"], 3) << "one pack";
  EXPECT_EQ(answer["store"]["num_coins"], 1250 - 500);
  EXPECT_EQ(answer["sounds"], nlohmann::json::array({"Button", "GetCoins"}));
  EXPECT_EQ(screen.App().bonusSelection, (std::array<bool, 3>{})) << "a purchase selects nothing";
  answer = screen.Tap(answer, "LineBonus");
  EXPECT_EQ(screen.App().bonusSelection, (std::array<bool, 3>{true, false, false}));
  answer = screen.Tap(answer, "Play", 4.0);
  EXPECT_TRUE(Passes(answer, "gameplay"));
  EXPECT_EQ(screen.BoardLevel(), kLevel);
  EXPECT_EQ(answer["store"]["num_bonuses_0"], 1) << "the chosen Line bonus was spent";
  EXPECT_EQ(Game::Common::PuzzleMatchManager::GetBonusesCount(Game::Common::BonusType::Bomb), 3)
      << "the bought Bomb bonuses, never selected, were kept";
}

// Over level play, after a win: Play restarts play without passing through the map, and the close
// button goes back to the map with nothing left selected.
TEST(PreLevelPlay, OverLevelPlayPlayStaysAndCloseGoesBackToTheMap) {
  PreLevelScreen screen("en");
  auto answer = screen.OpenStartLevelPopup(kLevel);
  answer = screen.Tap(answer, "Play", 4.0);
  ASSERT_TRUE(Passes(answer, "gameplay"));

  answer = screen.OpenStartLevelPopup(kLevel + 1);
  ASSERT_EQ(answer["popups"].back(), "StartLevelPopup");
  answer = screen.Tap(answer, "Play", 0.1);
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(Passes(answer, "gameplay")) << "never the map on the way";
    answer = screen.Do("wait 0.2");
  }
  EXPECT_EQ(screen.BoardLevel(), kLevel + 1);

  answer = screen.OpenStartLevelPopup(kLevel + 1);
  answer = screen.Tap(answer, "ColorBombBonus");
  answer = screen.Tap(answer, "Close", 1.5);
  EXPECT_TRUE(Passes(answer, "levels"));
  EXPECT_EQ(screen.App().bonusSelection, (std::array<bool, 3>{})) << "nothing left selected";
  EXPECT_EQ(Game::Common::PuzzleMatchManager::GetBonusesCount(Game::Common::BonusType::ColorBomb),
            1);
}

// The win streak's tutorial raises the streak's block and its info button above the popup's dark
// cover: on the map and over level play, whose popups stand above its HUD, the info button must be
// what a tap there reaches, or the player is held by the tutorial for good.
TEST(PreLevelPlay, TheWinStreakTutorialsButtonIsReachableOnTheMapAndOverLevelPlay) {
  for (const bool overLevelPlay : {false, true}) {
    SCOPED_TRACE(overLevelPlay ? "over level play" : "on the map");
    PreLevelScreen screen("en");
    if (overLevelPlay)
      ASSERT_TRUE(Passes(screen.Tap(screen.OpenStartLevelPopup(kLevel), "Play", 4.0), "gameplay"));
    Engine::Prefs().DeleteKey("WinStreak_Tutorial_Completed");
    auto answer = screen.OpenStartLevelPopup(kLevel + 1);
    ASSERT_EQ(answer["popups"].back(), "StartLevelPopup");
    EXPECT_FALSE(HasButton(answer, "Play")) << "the cover holds back the rest of the popup";
    answer = screen.Tap(answer, "Info", 1.0);
    EXPECT_EQ(answer["store"]["WinStreak_Tutorial_Completed"], 1);
  }
}

// The screen pixel at the centre of a control, reachable or not.
glm::vec2 PixelOf(Engine::World& world, const Engine::GameObject& object) {
  auto* control = object.GetComponentInChildren<Engine::Selectable>();
  auto* canvas = object.GetComponentInParent<Engine::Canvas>();
  auto* render = world.GetSystem<Engine::RenderSystem>();
  if (!control || !canvas || !render) return {-1, -1};
  return render->CanvasToPixels(*canvas).Apply(control->TapCentre());
}

// The bonuses' tutorial hands out a pack of each bonus and lifts their buttons above its cover
// to show them: taps on them then pick nothing, and the level the player starts afterwards finds
// every pack whole.
TEST(PreLevelPlay, TheBonusesTheTutorialShowsAreNotPickedByATap) {
  // The tutorial's first level, past the ColorBomb's, with no bonus in hand.
  PreLevelScreen screen("en", {{"next_level", 16},
                               {"Bonuses_Tutorial_Completed", nullptr},
                               {"num_bonuses_0", 0},
                               {"num_bonuses_2", 0}});
  auto answer = screen.Tap(screen.Do("wait 1"), "Play", 1.0);
  ASSERT_EQ(answer["popups"], nlohmann::json::array({"StartLevelPopup"}));
  auto& world = screen.game.GetWorld();
  auto* popup = world.FindObjectOfType<StartLevelPopup>();
  ASSERT_NE(popup, nullptr);
  // Both steps: the three buttons, then the colour bomb alone.
  for (double at : {1.0, 6.0}) {
    SCOPED_TRACE(at);
    for (const auto& button : popup->bonusSelectionButtons) {
      const glm::vec2 pixel = PixelOf(world, button->GetGameObject());
      screen.Do(fmt::format("tap {} {}", static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }
    screen.Do("wait 5");
  }
  answer = screen.Do("wait 0.5");
  EXPECT_EQ(answer["store"]["Bonuses_Tutorial_Completed"], 1);
  EXPECT_EQ(screen.App().bonusSelection, (std::array<bool, 3>{})) << "nothing picked";
  answer = screen.Tap(answer, "Play", 6.0);
  ASSERT_TRUE(Passes(answer, "gameplay"));
  for (const char* key : {"num_bonuses_0", "num_bonuses_1", "num_bonuses_2"})
    EXPECT_EQ(answer["store"][key], 3) << key << ": a pack whole after the level's start";
}

// The win streak's tutorial waits for the bonuses' to have run, whatever that one stored.
TEST(PreLevelPlay, TheWinStreakTutorialFollowsTheBonusesTutorialWhateverItStored) {
  PreLevelScreen screen(
      "en", {{"Bonuses_Tutorial_Completed", 2}, {"WinStreak_Tutorial_Completed", nullptr}});
  auto answer = screen.Tap(screen.Do("wait 1"), "Play", 1.0);
  ASSERT_EQ(answer["popups"], nlohmann::json::array({"StartLevelPopup"}));
  EXPECT_FALSE(HasButton(answer, "Play")) << "the tutorial's cover holds back the popup";
  answer = screen.Tap(answer, "Info", 1.0);
  EXPECT_EQ(answer["store"]["WinStreak_Tutorial_Completed"], 1);
}

}  // namespace
}  // namespace Palvenor::Testing
