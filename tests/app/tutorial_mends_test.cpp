// What a tutorial does when its level gets in its way: a named cell with nothing to lift is
// passed over, leaving or restarting the level ends the run and takes back all it showed and
// lifted (and the next run starts clean), and a booster step whose button is not on the screen
// is passed over; and when a demonstration of a swap ends. A small board in the real game, a
// tutorial made of one table of steps.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "board_tools_fixture.hpp"
#include "engine/core/services.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/store/key_value_store.hpp"
#include "engine/ui/text.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"

namespace Palvenor::Testing {
namespace {

using namespace Game::Tutorials;
using Engine::GameObject;

class TableTutorial final : public TutorialBase {
  LUMI_COMPONENT(TableTutorial)
 public:
  std::vector<TutorialStep> table;
  std::vector<TutorialStep> Steps() const override { return table; }
};

constexpr int kBase = 5;
const StepText kSay{TextPosition::MiddleCenter, {"Look", "Look", "Look", "Look", "Look"}};

Raise PieceAt(int x, int y) {
  return {.cell = {x, y}};
}

class TutorialMendsTest : public BoardToolsTest {
 public:
  using BoardToolsTest::board;
  using BoardToolsTest::Build;

 protected:
  TutorialMendsTest() {
    Build({"R G B Y", "G B # R", "B Y R G"});
    Engine::World& world = game.GetWorld();
    auto& root = world.CreateObject("Tutorials");
    manager = &root.AddComponent<TutorialManager>();
    manager->Board = *board;
    auto& cover = world.CreateObject("Cover", &root);
    auto& veil = cover.AddComponent<Engine::SpriteRenderer>("Tutorial/Cover");
    veil.SetSortingLayer("Pieces");
    veil.SetSortingOrder(kBase);
    manager->GameFieldCover = cover;
    for (auto* label : {&manager->TextTop, &manager->MiddleBottom, &manager->MiddleCenter}) {
      auto& object = world.CreateObject("Label", &root);
      object.GetTransform().MakeRect();
      auto& text = world.CreateObject("Text", &object);
      text.GetTransform().MakeRect();
      text.AddComponent<Engine::Text>();
      *label = object;
    }
    auto& hand = world.CreateObject("Handle", &root);
    world.CreateObject("Picture", &hand).AddComponent<Engine::SpriteRenderer>("Tutorial/Hand");
    hand.GetTransform().SetLocalRotation(-90);
    manager->Handle = hand;
    tutorial = &world.CreateObject("Tutorial", &root).AddComponent<TableTutorial>();
    tutorial->TutorialKey = "TableTutorial";
    game.Wait(0.1);
  }

  int Order(int x, int y) {
    auto* piece = board->GetTile(x, y);
    return piece ? piece->GetComponent<Engine::SpriteRenderer>()->SortingOrder() : -1;
  }
  bool Shows(const Engine::Ref<GameObject>& object) { return object->ActiveSelf(); }
  // Nothing of a run is left on the screen or the board.
  void ExpectTidy() {
    EXPECT_FALSE(manager->CoverShown());
    EXPECT_FALSE(Shows(manager->Handle));
    EXPECT_FLOAT_EQ(manager->Handle->GetTransform().LocalRotation(), -90);
    for (auto* label : {&manager->TextTop, &manager->MiddleBottom, &manager->MiddleCenter})
      EXPECT_FALSE(Shows(*label));
    EXPECT_FALSE(board->IsTutorialMode);
    EXPECT_EQ(manager->Running(), nullptr);
    EXPECT_TRUE(tutorial->gems.empty());
    // The pieces draw under the cover again.
    EXPECT_LT(Order(0, 0), kBase);
    EXPECT_LT(Order(1, 0), kBase);
  }

  TutorialManager* manager = nullptr;
  TableTutorial* tutorial = nullptr;
};

TEST_F(TutorialMendsTest, ARunEndsCleanWhateverTheLevelDoes) {
  const SwapStep waitForAMove{.text = kSay,
                              .raised = {PieceAt(0, 0), PieceAt(1, 0)},
                              .handFrom = {0, 0},
                              .handTo = {1, 0},
                              .handRotation = 180,
                              .attachTurnHandler = true,
                              .end = {EndItem::HideText, EndItem::Complete}};
  struct Case {
    const char* name;
    std::vector<TutorialStep> steps;
    // What happens to the level while the run waits.
    std::function<void(TutorialMendsTest&)> interrupt;
    bool completes;
  };
  const Case cases[] = {
      {"a hole, a cell off the board, no element and no block are passed over",
       {ExplanationStep{.text = kSay,
                        .raised = {PieceAt(2, 1),
                                   PieceAt(7, 7),
                                   PieceAt(0, 0),
                                   {.what = Raise::What::Element, .cell = {1, 0}},
                                   {.what = Raise::What::Block, .cell = {1, 0}}},
                        .seconds = 1,
                        .end = {EndItem::HideText, EndItem::HideCover, EndItem::ResetPieces,
                                EndItem::ClearGems, EndItem::LowerElements, EndItem::Complete}}},
       nullptr,
       true},
      {"leaving the level", {waitForAMove}, [](auto& t) { t.board->EndLevelLifetime(); }, false},
      {"restarting the level",
       {waitForAMove},
       [](auto& t) {
         t.Build({"R G B Y", "G B # R", "B Y R G"});
       },
       false},
      {"a booster step without its button",
       {BoosterButtonStep{.booster = Game::Common::BoosterType::Cross, .text = kSay}},
       nullptr,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Prefs().DeleteKey(tutorial->StoreKey());
    tutorial->table = c.steps;
    auto run = tutorial->Run(*manager);
    game.Wait(0.5);
    if (c.interrupt) {
      EXPECT_EQ(Order(0, 0), kBase + 1) << "the run lifts what it speaks of";
      EXPECT_TRUE(manager->CoverShown());
      c.interrupt(*this);
      game.Wait(0.1);
      ExpectTidy();
      EXPECT_TRUE(run.IsDone());
      // The next start runs it afresh: it waits for a move again, even after an old one.
      tutorial->OnTurn();
      auto again = tutorial->Run(*manager);
      game.Wait(1.5);
      EXPECT_TRUE(manager->CoverShown());
      EXPECT_EQ(tutorial->gems.size(), 2u);
      EXPECT_EQ(Order(0, 0), kBase + 1);
      board->EndLevelLifetime();
      game.Wait(0.1);
      EXPECT_TRUE(again.IsDone());
    } else {
      game.Wait(1);
      EXPECT_TRUE(run.IsDone());
      ExpectTidy();
    }
    EXPECT_EQ(tutorial->IsCompleted(), c.completes);
  }
}

// A demonstration reads its flag and its timeout only as a cycle of the hand begins: any move
// ends it within a cycle, one that forgets earlier moves is not ended by them, and one with a
// timeout ends on its own once the cycle that began at its time is over.
TEST_F(TutorialMendsTest, ADemonstrationEndsByAMoveOrItsTimeoutAsACycleBegins) {
  struct Case {
    const char* name;
    bool movedBefore;
    bool forgetsEarlierMoves;
    std::optional<double> timeout;
    // When the player moves, if at all, and the window in which the step ends.
    std::optional<double> moveAt;
    double notDoneAt, doneBy;
  };
  const Case cases[] = {
      {"any move, within a cycle", false, false, std::nullopt, 1.2, 1.8, 2.3},
      {"an earlier move ends it at once", true, false, std::nullopt, std::nullopt, 0, 0.1},
      {"an earlier move forgotten, the timeout ends it", true, true, 2, std::nullopt, 1.9, 3.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Prefs().DeleteKey(tutorial->StoreKey());
    // The earlier move is made during a step before the demonstration, as the handler a step
    // before it attached would record it.
    tutorial->table = {PauseStep{}, SwapStep{.text = kSay,
                                             .raised = {PieceAt(0, 0), PieceAt(1, 0)},
                                             .handFrom = {0, 0},
                                             .handTo = {1, 0},
                                             .clearMoveFlag = c.forgetsEarlierMoves,
                                             .attachTurnHandler = true,
                                             .timeout = c.timeout,
                                             .end = {EndItem::HideHand, EndItem::Complete}}};
    auto run = tutorial->Run(*manager);
    if (c.movedBefore) tutorial->OnTurn();
    game.Wait(TutorialBase::kPauseSeconds + 0.05);
    double at = 0;
    const auto waitUntil = [&](double t) {
      game.Wait(t - at);
      at = t;
    };
    if (c.moveAt) {
      waitUntil(*c.moveAt);
      board->OnTurn.Invoke();
    }
    if (c.notDoneAt > 0) {
      waitUntil(c.notDoneAt);
      EXPECT_FALSE(run.IsDone());
    }
    waitUntil(c.doneBy);
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(tutorial->IsCompleted());
    ExpectTidy();
  }
}

}  // namespace
}  // namespace Palvenor::Testing
