#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/player/player_keys.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::BonusType;
using Common::DailyBonusType;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// A tutorial that runs for a while.
class TutorialStub final : public Engine::Component, public Common::ITutorialManager {
  LUMI_COMPONENT(TutorialStub)
 public:
  Engine::Task<> StartTutorials() override {
    started = true;
    co_await Engine::Delay(kSeconds);
  }
  void EndTutorials() override {}
  static constexpr double kSeconds = 1;
  bool started = false;
};

std::string KindOf(const Engine::GameObject* piece) {
  if (!piece) return "";
  if (piece->GetComponent<Common::StripedCandy>()) return "striped";
  if (piece->GetComponent<Common::WrappedCandy>()) return "wrapped";
  if (piece->GetComponent<Common::ColorBomb>()) return "colour bomb";
  return "";
}

class LevelStart : public ::testing::Test {
 protected:
  LevelStart() : manager(world.game.StartManager()) {
    world.Board().gameConfig.WinStreakItems = manager.gameConfig.WinStreakItems;
  }
  GameBoard& Board() { return world.Board(); }

  // Starts the level and follows it to its end: the special pieces in the order they landed.
  Strings Start() {
    std::vector<const Engine::GameObject*> known;
    for (const auto& cell : Board().tiles) known.push_back(cell.TryGet());
    Strings landed;
    auto start = Board().StartGame();
    for (int frame = 0; frame < kMaxFrames && !start.IsDone(); ++frame) {
      world.Step();
      for (const auto& cell : Board().tiles) {
        const std::string kind = KindOf(cell.TryGet());
        if (kind.empty() || std::ranges::count(known, cell.TryGet())) continue;
        known.push_back(cell.TryGet());
        landed.push_back(kind);
      }
    }
    EXPECT_TRUE(start.IsDone() && !start.IsFaulted());
    return landed;
  }
  void ChooseAllBonuses(int stored) {
    for (const BonusType type : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb}) {
      manager.SetBonusCount(type, stored);
      manager.bonusSelection[static_cast<std::size_t>(type)] = true;
    }
  }
  void StoreWinStreak(int step) {
    Engine::Prefs().SetInt(Common::PlayerKeys::kWinStreakStep, step);
  }

  static constexpr int kMaxFrames = 600;
  BoardWorld world;
  Common::PuzzleMatchManager& manager;
};

const Strings kPlain = {"R G R B Y", "B R B O G", "Y O P B O", "G Y R Y B"};

TEST_F(LevelStart, TheChosenBonusesLandInTheirOrderOnDifferentGemsEachPaidWithOne) {
  world.Build(kPlain);
  ChooseAllBonuses(2);
  std::vector<Common::HintGroups> published;
  Board().onSwapAvailablesChanged.Subscribe(
      nullptr, [&](const Common::HintGroups& groups) { published.push_back(groups); });
  EXPECT_EQ(Start(), Strings({"striped", "wrapped", "colour bomb"}));
  for (const BonusType type : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb})
    EXPECT_EQ(Common::PuzzleMatchManager::GetBonusesCount(type), 1);
  EXPECT_EQ(manager.bonusSelection, (std::array<bool, Common::kBonusTypeCount>{}));
  Strings spent;
  for (const auto& event : world.game.SentEvents("spend_virtual_currency"))
    spent.push_back(std::get<std::string>(event.params[0].value));
  EXPECT_EQ(spent, Strings({"LineBonus", "BombBonus", "ColorBomb"}));
  EXPECT_EQ(published.size(), 1u) << "the first possible moves, once the bonuses are down";
  EXPECT_FALSE(Board().inputLocked);
  // Each bonus took a gem's place; the gem went back to its pool.
  int gems = 0;
  for (const auto& cell : Board().tiles) gems += GameBoard::IsNormalCandy(cell.TryGet());
  EXPECT_EQ(gems, 20 - 3);
}

// One piece for each reward of the streak's row, after the chosen bonuses; a reward that is no
// bonus becomes a colour bomb. The streak is handed over for this level and stored as 0.
TEST_F(LevelStart, TheWinStreakRewardsLandAfterTheBonusesOnePieceEach) {
  struct Case {
    const char* name;
    std::vector<Common::RewardItem> rewards;
    Strings landed;
  };
  const Case cases[] = {
      {"a line and a colour bomb",
       {{DailyBonusType::LineBonus, 1}, {DailyBonusType::ColorBombBonus, 1}},
       {"striped", "colour bomb"}},
      {"coins", {{DailyBonusType::Coins1, 50}}, {"colour bomb"}},
      {"three wrapped for one reward", {{DailyBonusType::BombBonus, 3}}, {"wrapped"}},
  };
  for (const auto& c : cases) {
    Board().gameConfig.WinStreakItems = {{}, {c.rewards}};
    world.Build(kPlain);
    StoreWinStreak(2);
    EXPECT_EQ(Start(), c.landed) << c.name;
    EXPECT_EQ(manager.GetRuntimeWinStreakStep(), 2) << c.name;
    EXPECT_EQ(Engine::Prefs().GetInt(std::string(Common::PlayerKeys::kWinStreakStep)), 0) << c.name;
  }
}

TEST_F(LevelStart, TheTutorialRunsFirstAndTheBoardWaitsWithInputLockedBeforeTheBonuses) {
  world.Build(kPlain);
  auto& tutorial = world.game.world.CreateObject("Tutorials").AddComponent<TutorialStub>();
  Board().tutorialManager = tutorial;
  Board().inputLocked = true;
  auto start = Board().StartGame();
  EXPECT_TRUE(tutorial.started);
  EXPECT_FALSE(Board().inputLocked) << "the tutorial plays on the board";
  world.Run(TutorialStub::kSeconds + 0.1);
  EXPECT_TRUE(Board().inputLocked);
  EXPECT_FALSE(start.IsDone());
  world.Run(0.3);
  EXPECT_TRUE(start.IsDone());
  EXPECT_FALSE(Board().inputLocked);
}

// A board of special pieces has no gem for a bonus: the bonus stays spent, nothing lands, and
// the level starts all the same.
TEST_F(LevelStart, ABonusWithNoGemToLandOnIsSpentAndTheLevelStarts) {
  world.Build({"R- G+", "*  B|"});
  const Strings before = world.Rows();
  manager.SetBonusCount(BonusType::Line, 1);
  manager.bonusSelection[static_cast<std::size_t>(BonusType::Line)] = true;
  EXPECT_TRUE(Start().empty());
  EXPECT_EQ(world.Rows(), before);
  EXPECT_EQ(Common::PuzzleMatchManager::GetBonusesCount(BonusType::Line), 0);
  EXPECT_FALSE(Board().inputLocked);
}

// A bonus is placed and paid for only when it is owned, and only by the start that took the
// selection: a level left during its tutorial leaves nothing chosen for the next one.
TEST_F(LevelStart, ASelectionIsSpentOnlyWhenOwnedAndOnlyByTheStartThatTookIt) {
  world.Build(kPlain);
  manager.SetBonusCount(BonusType::Line, 0);
  manager.SetBonusCount(BonusType::Bomb, 1);
  manager.bonusSelection = {true, true, false};
  EXPECT_EQ(Start(), Strings({"wrapped"}));
  EXPECT_EQ(Common::PuzzleMatchManager::GetBonusesCount(BonusType::Line), 0) << "never below 0";
  EXPECT_EQ(Common::PuzzleMatchManager::GetBonusesCount(BonusType::Bomb), 0);
  EXPECT_EQ(world.game.SentEvents("spend_virtual_currency").size(), 1u);

  world.Build(kPlain);
  auto& tutorial = world.game.world.CreateObject("Tutorials").AddComponent<TutorialStub>();
  Board().tutorialManager = tutorial;
  manager.SetBonusCount(BonusType::ColorBomb, 2);
  manager.bonusSelection = {false, false, true};
  auto left = Board().StartGame();
  EXPECT_EQ(manager.bonusSelection, (std::array<bool, Common::kBonusTypeCount>{}));
  world.Run(TutorialStub::kSeconds / 2);
  Board().EndLevelLifetime();  // the player leaves during the tutorial
  world.Run(TutorialStub::kSeconds);
  EXPECT_TRUE(left.IsDone());
  Board().tutorialManager = {};
  world.Build(kPlain);
  EXPECT_TRUE(Start().empty()) << "the next level places nothing it was not chosen for";
  EXPECT_EQ(Common::PuzzleMatchManager::GetBonusesCount(BonusType::ColorBomb), 2);
}

// Extra moves replace the moves left; they are not added. A time level shows its limit as is.
TEST_F(LevelStart, ContinueGivesExactlyTheExtraMovesInAMovesLevel) {
  auto level = LevelFromText(kPlain);
  level.limit = 20;
  world.Build(std::move(level));
  Board().currentLimit = 2;
  Board().Continue(5);
  EXPECT_EQ(Board().currentLimit, 5);
  level = LevelFromText(kPlain);
  level.limitType = Common::LimitType::Time;
  level.limit = 90;
  world.Build(std::move(level));
  Board().Continue(5);
  EXPECT_EQ(Board().currentLimit, 90);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
