// Every in-level tutorial played to its end by a player who does what the hand shows, through
// the driver's taps and drags, on several seeds; once done, it does not come again. Each step is
// pictured into the test's temporary folder for a look by eye.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/state_manager.hpp"
#include "game/menus/tutorials/pre_level_tutorials.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/tutorials/level_tutorials.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"
#include "gift_claimed_today.hpp"
#include "tutorial_pictures.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Game::Tutorials::TutorialBase;
using Game::Tutorials::TutorialManager;

constexpr double kLongestTutorial = 60;
constexpr int kLevelsToOpen = 30;

class HandFollower {
 public:
  HandFollower(const fs::path& save, std::uint64_t seed) : game_(Options(save, seed)) {}

  // The campaign fills the levels up to the last tutorial's later; until then the game's own
  // configuration stops short of it.
  static void OpenEveryLevel(const fs::path& folder) {
    Json config =
        Json::parse(std::ifstream(fs::path(LUMIRADEL_RESOURCES_DIR) / "game_configuration.json"));
    config["levelsCount"] = kLevelsToOpen;
    std::ofstream(folder / "game_configuration.json") << config.dump();
  }

  Json Do(const std::string& line) {
    answer = Json::parse(game_.Execute(line));
    EXPECT_TRUE(answer["errors"].empty()) << line << ": " << answer["errors"].dump();
    return answer;
  }
  Json Wait(double seconds) { return Do(fmt::format("wait {}", seconds)); }
  void Tap(const std::string& name, double settle) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
        Wait(settle);
        return;
      }
    ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump();
  }
  std::string Popup() const {
    return answer["popups"].empty() ? "" : answer["popups"].back().get<std::string>();
  }

  TutorialManager* Manager() { return game_.GetWorld().FindObjectOfType<TutorialManager>(true); }
  // Opens the pre-level popup on the scene that shows, as the map does; the level need not be
  // built yet.
  void OpenStartLevelPopup(int level) {
    Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = level;
    for (auto* scene : game_.GetWorld().FindObjectsOfType<Core::BaseScene>())
      if (scene->IsCanvasActive()) {
        scene
            ->OpenPopupAsync<Game::Popups::StartLevelPopup>(
                Game::Popups::StartLevelPopup::kTemplate)
            .Forget();
        break;
      }
    Wait(1);
  }
  template <class T>
  T* Find() {
    return game_.GetWorld().FindObjectOfType<T>();
  }
  Game::Common::GameBoard* Board() {
    auto* manager = Manager();
    return manager ? manager->Board.TryGet() : nullptr;
  }
  Engine::GameObject* Hand() {
    auto* manager = Manager();
    auto* hand = manager ? manager->Handle.TryGet() : nullptr;
    return hand && hand->ActiveSelf() ? hand : nullptr;
  }
  // Whether a text card shows.
  bool Telling() {
    auto* manager = Manager();
    if (!manager) return false;
    for (const auto& label : {manager->TextTop, manager->MiddleBottom, manager->MiddleCenter})
      if (auto* object = label.TryGet(); object && object->ActiveInHierarchy()) return true;
    return false;
  }
  // The cell whose centre lies within half a cell of the point, or -1.
  int CellAt(glm::vec2 world) {
    auto& board = *Board();
    for (int i = 0; i < static_cast<int>(board.tilePositions.size()); ++i) {
      const glm::vec2 d = board.tilePositions[i] - world;
      if (std::abs(d.x) < board.tileW / 2 && std::abs(d.y) < board.tileH / 2) return i;
    }
    return -1;
  }
  bool Raised(int cell) {
    auto& board = *Board();
    auto* piece = board.GetTile(cell % board.level.width, cell / board.level.width);
    auto* sprite = piece ? piece->GetComponent<Engine::SpriteRenderer>() : nullptr;
    return sprite && sprite->SortingOrder() > 0;
  }
  void Drag(int from, int to) {
    const auto& a = answer["board"]["cells"][from];
    const auto& b = answer["board"]["cells"][to];
    Do(fmt::format("drag {} {} {} {}", a["x"].get<int>(), a["y"].get<int>(), b["x"].get<int>(),
                   b["y"].get<int>()));
  }
  void TapCell(int cell) {
    const auto& c = answer["board"]["cells"][cell];
    Do(fmt::format("tap {} {}", c["x"].get<int>(), c["y"].get<int>()));
  }

  // One stroke of the hand: where a cycle places it, and where its travel ends.
  std::pair<glm::vec2, glm::vec2> WatchStroke() {
    Engine::GameObject* hand = Hand();
    glm::vec2 last = hand->GetTransform().Position();
    // Waits for the hand to be put back at the start of a cycle.
    for (int frame = 0; frame < 120 && (hand = Hand()); ++frame) {
      Wait(1.0 / 60);
      if (!(hand = Hand())) break;
      const glm::vec2 now = hand->GetTransform().Position();
      const bool jumped = glm::length(now - last) > Board()->tileW / 3;
      last = now;
      if (jumped) break;
    }
    const glm::vec2 from = last;
    Wait(0.75);
    return {from, Hand() ? Hand()->GetTransform().Position() : from};
  }

  void Shot(const std::string& name) {
    Do("shot " + TutorialPictures::File("tutorial_" + name));
    for (const auto& text : answer["texts"])
      EXPECT_FALSE(text["clipped"].get<bool>()) << name << ": \"" << text["text"] << "\" clipped";
  }

  Json answer;

 private:
  static App::DriverOptions Options(const fs::path& save, std::uint64_t seed) {
    App::DriverOptions options;
    options.seed = seed;
    options.saveFile = save;
    options.size = TutorialPictures::Size({540, 960});
    options.language = TutorialPictures::Language();
    options.resourceFolders = {save.parent_path(), LUMIRADEL_RESOURCES_DIR};
    return options;
  }

  App::HeadlessGame game_;
};

struct TutorialRow {
  const char* key;
  int level;
  // The booster button the hand points at first; none for a shown swap.
  const char* booster = nullptr;
};

const TutorialRow kTutorials[] = {
    {"StartTutorial", 1},
    {"LineBonusTutorial", 4},
    {"BombBonusTutorial", 5},
    {"LollipopHelperTutorial", 6, "Lollipop"},
    {"ColorBombBonusTutorial", 8},
    {"BombHelperTutorial", 11, "Bomb"},
    {"CrossHelperTutorial", 21, "Cross"},
};

// A player who has seen every tutorial of the home screen and the pre-level popup, but for the
// one left out, and who has the day's gift.
Json SeenTutorials(int nextLevel, const std::string& leftOut = "") {
  Json save{{"AgreeWithPrivacyPolicy", 1},
            {"next_level", nextLevel},
            {"Bonuses_Tutorial_Completed", 1},
            {"WinStreak_Tutorial_Completed", 1},
            {"SeasonPass_Tutorial_Completed", 1},
            {"RewardedAdTutorial_has_not_booster", 1},
            {"RewardedAdTutorial_on_start_after", 1},
            {"date_last_played", GiftClaimedToday()}};
  if (!leftOut.empty()) save.erase(leftOut);
  return save;
}

class TutorialJourney : public ::testing::TestWithParam<std::tuple<TutorialRow, std::uint64_t>> {
 protected:
  Engine::Testing::TempFolder folder;
  fs::path save = folder.Path() / "tutorial_progress.json";
};

// Swaps as the hand shows: it points left at a lit piece from one column beside it, or rests
// on the lit piece itself, and travels the way the piece should go.
void FollowSwaps(HandFollower& player, const std::string& name) {
  int strokes = 0;
  bool explained = false;
  for (double waited = 0; waited < kLongestTutorial && player.Manager()->Running();) {
    if (!player.Hand() || !player.answer["board"]["ready"].get<bool>()) {
      // A step that only explains is pictured once it is up.
      if (!explained && strokes > 0 && !player.Hand() && player.Telling()) {
        player.Wait(0.5);
        player.Shot(fmt::format("{}_explained", name));
        explained = true;
      }
      player.Wait(0.1);
      waited += 0.1;
      continue;
    }
    const auto [from, to] = player.WatchStroke();
    waited += 1;
    const int pivot = player.CellAt(from);
    const int end = player.CellAt(to);
    ASSERT_GE(pivot, 0) << name << ": the hand is off the board";
    ASSERT_GE(end, 0);
    const int width = player.Board()->level.width;
    const int start = pivot % width > 0 && player.Raised(pivot - 1) ? pivot - 1 : pivot;
    ASSERT_TRUE(player.Raised(start)) << name << ": the hand shows no lit piece";
    player.Shot(fmt::format("{}_step{}", name, ++strokes));
    player.Drag(start, start + (end - pivot));
    player.Wait(0.2);
  }
}

void FollowBooster(HandFollower& player, const std::string& name, const std::string& button) {
  for (double waited = 0; waited < 10 && !player.Hand(); waited += 0.1) player.Wait(0.1);
  ASSERT_TRUE(player.Hand()) << name;
  player.Wait(0.8);
  player.Shot(name + "_button");
  player.Tap(button, 0.2);
  ASSERT_TRUE(player.Board()->BoosterMode()) << name;
  player.Wait(0.8);
  ASSERT_TRUE(player.Hand());
  player.Shot(name + "_target");
  const int target = player.CellAt(player.Hand()->GetTransform().Position());
  ASSERT_GE(target, 0) << name << ": the hand points off the board";
  player.TapCell(target);
}

TEST_P(TutorialJourney, FollowingTheHandCompletesTheTutorialForGood) {
  const auto& [row, seed] = GetParam();
  std::ofstream(save) << SeenTutorials(row.level).dump();
  HandFollower::OpenEveryLevel(folder.Path());
  HandFollower player(save, seed);
  player.Wait(2.5);
  if (player.answer["state"] == "levels") {
    player.Tap("Play", 1);
    ASSERT_EQ(player.Popup(), "StartLevelPopup");
    player.Tap("Play", 2.5);
  }
  ASSERT_EQ(player.answer["state"], "gameplay");
  ASSERT_EQ(player.answer["board"]["level"], row.level);
  for (double waited = 0; waited < 5 && !player.Manager()->Running(); waited += 0.1)
    player.Wait(0.1);
  ASSERT_NE(player.Manager()->Running(), nullptr) << row.key << " does not start";
  EXPECT_EQ(player.Manager()->Running()->TutorialKey, row.key);
  EXPECT_TRUE(player.answer["board"]["tutorial"].get<bool>());

  const std::string name = fmt::format("{}_{}", row.key, seed);
  if (row.booster)
    FollowBooster(player, name, row.booster);
  else
    FollowSwaps(player, name);
  for (double waited = 0; waited < 10 && player.Manager()->Running(); waited += 0.1)
    player.Wait(0.1);
  player.Wait(0.1);

  EXPECT_EQ(player.answer["store"].value("Tutorial_" + std::string(row.key), ""), "completed");
  EXPECT_FALSE(player.answer["board"]["tutorial"].get<bool>());
  EXPECT_FALSE(player.Manager()->CoverShown());
  EXPECT_EQ(player.Hand(), nullptr);
  for (const auto& tutorial : player.Manager()->Tutorials)
    EXPECT_FALSE(tutorial->IsActive()) << tutorial->TutorialKey << " would come again";
}

INSTANTIATE_TEST_SUITE_P(EveryTutorial, TutorialJourney,
                         ::testing::Combine(::testing::ValuesIn(kTutorials),
                                            ::testing::Values(3u, 11u, 42u)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).key,
                                              std::get<1>(info.param));
                         });

// The colour bomb's booster tutorial is not in the shipped list; put first on the Cross
// booster's level, it teaches the Cross: it grants and lifts the Cross booster, talks from the
// middle and then from the top, and aims higher up the board, and the colour bomb boosters are
// left alone.
TEST(UnlistedTutorialJourney, TheColourBombBoosterTutorialTeachesTheCross) {
  Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "tutorial_progress.json";
  constexpr int kCrossLevel = 21;
  constexpr int kColorBombsOwned = 2;
  Json seen = SeenTutorials(kCrossLevel);
  seen["Tutorial_CrossHelperTutorial"] = "completed";
  seen["num_boosters_3"] = kColorBombsOwned;
  std::ofstream(save) << seen.dump();
  HandFollower::OpenEveryLevel(folder.Path());
  HandFollower player(save, 7);
  player.Wait(2.5);
  player.Tap("Play", 1);
  player.Tap("Play", 2.5);
  ASSERT_EQ(player.answer["state"], "gameplay");
  TutorialManager& manager = *player.Manager();
  ASSERT_EQ(manager.Running(), nullptr);

  auto& object =
      manager.GetWorld().CreateObject("ColorBombHelperTutorial", &manager.GetGameObject());
  auto& tutorial = object.AddComponent<Game::Tutorials::ColorBombHelperTutorial>();
  tutorial.TutorialKey = "ColorBombHelperTutorial";
  tutorial.TutorialLevel = kCrossLevel;
  manager.Tutorials.insert(manager.Tutorials.begin(), Engine::Ref<TutorialBase>(&tutorial));
  auto* states = Game::StateManager::Instance.TryGet();
  ASSERT_TRUE(states);
  states->ChangeState(Game::StateManager::kLevels).Forget();
  player.Wait(2);
  states->ChangeState(Game::StateManager::kGameplay).Forget();
  for (double waited = 0; waited < 10 && !player.Hand(); waited += 0.1) player.Wait(0.1);
  ASSERT_EQ(manager.Running(), &tutorial);
  player.Wait(0.8);
  EXPECT_EQ(player.answer["store"].value("num_boosters_4", 0),
            Game::Common::PuzzleMatchManager::instance->gameConfig.ingameBoosterAmount.at(
                Game::Common::BoosterType::Cross));
  EXPECT_TRUE(manager.MiddleCenter->ActiveInHierarchy());
  player.Shot("ColorBombHelperTutorial_button");
  player.Tap("Cross", 0.2);
  ASSERT_TRUE(player.Board()->BoosterMode());
  player.Wait(0.8);
  EXPECT_TRUE(manager.TextTop->ActiveInHierarchy());
  EXPECT_FALSE(manager.MiddleCenter->ActiveInHierarchy());
  player.Shot("ColorBombHelperTutorial_target");
  ASSERT_TRUE(player.Hand());
  const int width = player.Board()->level.width;
  const int target = player.CellAt(player.Hand()->GetTransform().Position());
  EXPECT_EQ(target, 4 + 2 * width) << "the hand aims at (4, 2)";
  player.TapCell(target);
  for (double waited = 0; waited < 5 && manager.Running(); waited += 0.1) player.Wait(0.1);

  EXPECT_EQ(player.answer["store"].value("Tutorial_ColorBombHelperTutorial", ""), "completed");
  EXPECT_EQ(player.answer["store"].value("num_boosters_3", 0), kColorBombsOwned);
}

// The pre-level popup's tutorials, on the first popup of the level where they come: the bonuses
// one is timed, the win streak's waits for a tap on the button its arrow points at.
struct PreLevelRow {
  const char* key;
  int level;
  // The button the arrow points at; none for a tutorial that only explains.
  const char* button = nullptr;
};

const PreLevelRow kPreLevelTutorials[] = {
    {"Bonuses_Tutorial_Completed", 15},
    {"WinStreak_Tutorial_Completed", 19, "Info"},
};

class PreLevelTutorialJourney
    : public ::testing::TestWithParam<std::tuple<PreLevelRow, std::uint64_t>> {
 protected:
  Engine::Testing::TempFolder folder;
  fs::path save = folder.Path() / "tutorial_progress.json";
};

bool Covered(HandFollower& player) {
  auto* bonuses = player.Find<Game::Popups::BonusesTutorial>();
  return bonuses && bonuses->panel && bonuses->panel->ActiveInHierarchy();
}

TEST_P(PreLevelTutorialJourney, FollowingTheArrowCompletesTheTutorialForGood) {
  const auto& [row, seed] = GetParam();
  std::ofstream(save) << SeenTutorials(row.level, row.key).dump();
  HandFollower::OpenEveryLevel(folder.Path());
  HandFollower player(save, seed);
  player.Wait(2.5);
  ASSERT_EQ(player.answer["state"], "levels");
  player.OpenStartLevelPopup(row.level);
  ASSERT_EQ(player.Popup(), "StartLevelPopup");
  ASSERT_TRUE(Covered(player)) << row.key << " does not start";
  const std::string name = fmt::format("{}_{}", row.key, seed);
  player.Shot(name + "_step1");

  if (row.button) {
    // Under the cover only the lifted block takes taps.
    for (const auto& b : player.answer["buttons"]) EXPECT_NE(b["name"], "Play") << name;
    player.Tap(row.button, 0.8);
    EXPECT_EQ(player.Popup(), "WinStreakPopup");
    player.Tap("Close", 0.8);
  } else {
    // The colour bomb's word comes second, once the first has had its time: the colour bomb's
    // start level lies before the bonuses open, so the first popup that shows them has it.
    player.Wait(Game::Popups::BonusesTutorial::kStepSeconds + 0.5);
    auto* bonuses = player.Find<Game::Popups::BonusesTutorial>();
    ASSERT_TRUE(bonuses);
    EXPECT_TRUE(bonuses->textLabelStep2->ActiveInHierarchy()) << name << ": no second step";
    EXPECT_FALSE(bonuses->textLabelStep1->ActiveInHierarchy());
    player.Shot(name + "_step2");
    for (double waited = 0; waited < 12 && Covered(player); waited += 0.5) player.Wait(0.5);
  }
  EXPECT_FALSE(Covered(player)) << name;
  EXPECT_EQ(player.answer["store"].value(row.key, 0), 1) << name;

  // The next popup shows no tutorial.
  player.Tap("Close", 1);
  player.OpenStartLevelPopup(row.level);
  ASSERT_EQ(player.Popup(), "StartLevelPopup");
  player.Wait(0.5);
  EXPECT_FALSE(Covered(player)) << name << " comes again";
}

INSTANTIATE_TEST_SUITE_P(EveryPreLevelTutorial, PreLevelTutorialJourney,
                         ::testing::Combine(::testing::ValuesIn(kPreLevelTutorials),
                                            ::testing::Values(3u, 42u)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).key,
                                              std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Palvenor::Testing
