// Every board-element tutorial played on its own level by a player who follows the hand: each
// demonstration's swap is read from where the hand goes and which way it points, must be a move
// the board takes when the hand first shows it, and is made by a drag. The tutorial then stores
// its completion and does not come again when the level is started anew. The first seed's
// steps are pictured into the test's temporary folder for a look by eye.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/board_view.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/text.hpp"
#include "game/board/game_board.hpp"
#include "game/core/state_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"
#include "tutorial_pictures.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Game::Tutorials::TutorialBase;
using Game::Tutorials::TutorialManager;

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestTutorial = 90;

struct Pair {
  int ax, ay, bx, by;
};

struct ElementTutorialRow {
  int level;
  const char* key;
  // The swaps its demonstrations show, in order: the two pieces that trade places.
  std::vector<Pair> swaps;
};

const ElementTutorialRow kElementTutorials[] = {
    {13, "UnderLayerTutorial", {}},
    {17, "LayerBlockTutorial", {}},
    {23, "DropTutorial", {}},
    {26, "CrystalUnderGemTutorial", {{4, 5, 4, 4}}},
    {29, "BallTutorial", {{3, 1, 2, 1}}},
    {32, "AmberTutorial", {{4, 5, 4, 4}}},
    {35, "MulticolorBoxTutorial", {}},
    {38, "WaterLillyTutorial", {}},
    {41, "DropGeneratorTutorial", {}},
    {44, "LampTutorial", {}},
    {47, "PoisonedIceTutorial", {{4, 1, 3, 1}}},
    {50, "ItemsGeneratorTutorial", {{5, 6, 4, 6}}},
    {53, "ColorfulDropTutorial", {{7, 3, 7, 4}, {1, 3, 1, 4}}},
    {56, "GemBombTutorial", {}},
    {59, "ColorGenTutorial", {}},
    {62, "KeyPathTutorial", {}},
    {65, "LampGeneratorTutorial", {}},
    {68, "ScarabsTutorial", {}},
    {71, "ConnectedObsTutorial", {}},
    {74, "SyrupGeneratorTutorial", {}},
    {77, "LinkedObsTutorial", {}},
    {80, "RBGenTutorial", {}},
    {83, "NMGeneratorTutorial", {}},
    {86, "MovablelillyTutorial", {}},
};

class ElementTutorialPlayer {
 public:
  ElementTutorialPlayer(const fs::path& save, std::uint64_t seed) : game_(Options(save, seed)) {}

  Engine::World& World() { return game_.GetWorld(); }
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      game_.Frame();
      for (auto& error : game_.TakeErrors()) ADD_FAILURE() << error;
    }
  }
  // From whatever screen shows into the level, through the game's own state switch.
  void Enter(int level) {
    for (double t = 0; t < 10; t += 0.1) {
      auto* states = Game::StateManager::Instance.TryGet();
      if (states && states->SwitchingTo().empty() && states->ShowingState()) break;
      Wait(0.1);
    }
    auto* states = Game::StateManager::Instance.TryGet();
    ASSERT_TRUE(states);
    Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = level;
    if (states->ShowingState()->name == Game::StateManager::kGameplay) {
      states->ChangeState(Game::StateManager::kLevels).Forget();
      Wait(2);
    }
    states->ChangeState(Game::StateManager::kGameplay).Forget();
  }
  TutorialManager* Manager() { return World().FindObjectOfType<TutorialManager>(true); }
  TutorialBase* Running() {
    auto* manager = Manager();
    return manager ? manager->Running() : nullptr;
  }
  // The shown label's words, or nothing.
  std::string Shown() {
    auto* manager = Manager();
    if (!manager) return {};
    for (const auto& label : {manager->TextTop, manager->MiddleBottom, manager->MiddleCenter})
      if (auto* object = label.TryGet(); object && object->ActiveInHierarchy())
        if (auto* words = object->GetComponentInChildren<Engine::Text>(true))
          return std::string(words->GetText());
    return {};
  }
  Engine::GameObject* Hand() {
    auto* manager = Manager();
    auto* hand = manager ? manager->Handle.TryGet() : nullptr;
    return hand && hand->ActiveInHierarchy() ? hand : nullptr;
  }
  Game::Common::GameBoard& Board() { return *App::PlayedBoard(World()); }
  // The cell nearest to a point of the world.
  std::pair<int, int> CellAt(glm::vec2 at) {
    auto& board = Board();
    int best = 0;
    for (int i = 1; i < static_cast<int>(board.tilePositions.size()); ++i)
      if (glm::distance(board.tilePositions[i], at) < glm::distance(board.tilePositions[best], at))
        best = i;
    return {best % board.level.width, best / board.level.width};
  }
  void Drag(int from, int to) {
    const App::BoardView view = App::ReadBoard(Board());
    const auto a = view.cells[from].pixel;
    const auto b = view.cells[to].pixel;
    game_.Drag(a.x, a.y, b.x, b.y);
  }
  bool Shot(const std::string& name) {
    return game_.Shot(TutorialPictures::File("element_tutorial_" + name));
  }

 private:
  static App::DriverOptions Options(const fs::path& save, std::uint64_t seed) {
    App::DriverOptions options;
    options.seed = seed;
    options.saveFile = save;
    options.size = TutorialPictures::Size({540, 960});
    options.language = TutorialPictures::Language();
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    return options;
  }

  App::HeadlessGame game_;
};

class ElementTutorialJourney
    : public ::testing::TestWithParam<std::tuple<ElementTutorialRow, std::uint64_t>> {};

TEST_P(ElementTutorialJourney, FollowingTheHandCompletesTheTutorialOnce) {
  const auto& [row, seed] = GetParam();
  Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "save.json";
  {
    Json store{
        {"next_level", row.level}, {"AgreeWithPrivacyPolicy", 1}, {"win_streak_step_key", 0}};
    for (const char* key : {"Bonuses_Tutorial_Completed", "WinStreak_Tutorial_Completed",
                            "SeasonPass_Tutorial_Completed", "RewardedAdTutorial_has_not_booster",
                            "RewardedAdTutorial_on_start_after"})
      store[key] = 1;
    std::ofstream(save) << store.dump();
  }
  ElementTutorialPlayer player(save, seed);
  player.Wait(1);
  player.Enter(row.level);
  TutorialBase* tutorial = nullptr;
  for (double t = 0; t < 10 && !tutorial; t += 0.1) {
    player.Wait(0.1);
    tutorial = player.Running();
  }
  ASSERT_TRUE(tutorial) << row.key << " did not start on level " << row.level;
  EXPECT_EQ(tutorial->TutorialKey, row.key);
  const bool pictured = seed == 3;

  std::size_t swapped = 0;
  std::set<std::string> texts;
  int step = 0;
  for (double t = 0; t < kLongestTutorial && player.Running() == tutorial; t += 0.1) {
    player.Wait(0.1);
    const std::string shown = player.Shown();
    if (!shown.empty() && texts.insert(shown).second) {
      player.Wait(0.8);  // the step's raise and the hand's first travel
      if (pictured) player.Shot(fmt::format("{}_{}", row.key, ++step));
      // A lit piece shows what is written on it, such as a bomb's count.
      if (auto* manager = player.Manager())
        for (const auto& gem : tutorial->gems)
          if (auto* piece = gem.TryGet())
            for (auto* words : piece->GetComponentsInChildren<Engine::WorldText>(true)) {
              EXPECT_EQ(words->SortingLayer(), manager->CoverLayer()) << row.key;
              EXPECT_GT(words->SortingOrder(), manager->CoverBase()) << row.key;
            }
    }
    Engine::GameObject* hand = player.Hand();
    if (!hand || player.Running() != tutorial) continue;
    // One cycle of the hand: where it starts, where it ends and which way it points.
    for (double w = 0; w < 1.2 && player.Hand(); w += kFrame) {
      player.Wait(kFrame);
      if (player.World().Tweens().IsTweening(*hand)) break;
    }
    const auto [ax, ay] = player.CellAt(hand->GetTransform().Position());
    player.Wait(0.8);
    const auto [bx, by] = player.CellAt(hand->GetTransform().Position());
    const float rotation = hand->GetTransform().LocalRotation();
    const int dx = static_cast<int>(std::lround(std::sin(glm::radians(rotation))));
    ASSERT_LT(swapped, row.swaps.size()) << row.key << " shows more swaps than it should";
    const Pair expected = row.swaps[swapped];
    const App::BoardView view = App::ReadBoard(player.Board());
    const auto valid = [&](int x1, int y1, int x2, int y2) {
      const int a = view.Index(x1, y1), b = view.Index(x2, y2);
      for (const auto& move : view.swaps)
        if ((move[0] == a && move[1] == b) || (move[0] == b && move[1] == a)) return true;
      return false;
    };
    // The hand stands on the two pieces, or one column beside them and points at them.
    const bool onThem =
        ax == expected.ax && ay == expected.ay && bx == expected.bx && by == expected.by;
    const bool beside =
        ax + dx == expected.ax && ay == expected.ay && bx + dx == expected.bx && by == expected.by;
    ASSERT_TRUE(onThem || beside) << row.key << ": the hand goes from (" << ax << ", " << ay
                                  << ") to (" << bx << ", " << by << ") pointing " << dx;
    EXPECT_TRUE(valid(expected.ax, expected.ay, expected.bx, expected.by))
        << row.key << " seed " << seed << ": the shown swap is no move";
    player.Drag(view.Index(expected.ax, expected.ay), view.Index(expected.bx, expected.by));
    ++swapped;
    // The hand stops within a cycle of the move.
    for (double w = 0; w < 2.5 && player.Running() == tutorial && player.Hand(); w += 0.1)
      player.Wait(0.1);
  }
  EXPECT_EQ(player.Running(), nullptr) << row.key << " is still running";
  EXPECT_EQ(swapped, row.swaps.size());
  EXPECT_TRUE(tutorial->IsCompleted()) << row.key;
  EXPECT_EQ(player.Hand(), nullptr);
  if (auto* manager = player.Manager())
    EXPECT_FLOAT_EQ(manager->Handle->GetTransform().LocalRotation(), -90)
        << "the hand is back at rest";

  // A new start of the level runs no tutorial.
  player.Enter(row.level);
  for (double t = 0; t < 5; t += 0.1) {
    player.Wait(0.1);
    EXPECT_EQ(player.Running(), nullptr) << row.key << " ran again";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ElementTutorialJourney,
                         ::testing::Combine(::testing::ValuesIn(kElementTutorials),
                                            ::testing::Values(3u, 17u)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).key,
                                              std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Palvenor::Testing
