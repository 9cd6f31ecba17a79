/*
 * Drives a game board with a scripted pointer and checks how presses, drags and releases become
 * selections, swaps and turns. The fixture builds a PlayWorld whose mechanic list holds one stub,
 * which answers for ice and 2x2 blocks from two values shared with the fixture. A listener on the
 * board's turn event notes the move limit and the matches at the moment the event is raised. A
 * test builds a board from rows of letters, moves the pointer, runs game time, then reads back
 * cells, positions, counters and played sounds.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/candy.hpp"
#include "play_world.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::CandyColor;
using Common::ElementType;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// Ice on the drawn ice cells while frozen; a 2x2 block's cells are the claimed pieces.
class IceAndBlockStub final : public Common::Mechanics::IGameMechanic,
                              public Common::Mechanics::IMoreThanOneTileSizeGameMechanic {
 public:
  // Both values are shared with the fixture, so a test can freeze the ice after the mechanic has
  // been handed over in the list.
  explicit IceAndBlockStub(std::shared_ptr<bool> frozen, std::shared_ptr<Engine::GameObject*> big)
      : frozen_(std::move(frozen)), big_(std::move(big)) {}
  bool IsIce() const override { return *frozen_; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const Common::SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const Common::LevelTile* cell) const override {
    return cell && cell->elementType == ElementType::Ice;
  }
  bool IsCurrentMechanic(const Common::Tile*) const override { return false; }
  void Reset() override {}
  // The null check is needed because *big_ starts out null: without it an empty cell would compare
  // equal and count as a block.
  bool IsMoreThanOneTileSize(const Engine::GameObject* tile) const override {
    return tile && tile == *big_;
  }
  bool IsMoreThanOneTileSize(const Common::LevelTile*) const override { return false; }

 private:
  std::shared_ptr<bool> frozen_;
  std::shared_ptr<Engine::GameObject*> big_;
};

// No line stands on it; the red at 3,2 swapped with the green beside it lines up three reds.
const Strings kBoard = {"R G B Y",  //
                        "G B Y G",  //
                        "R R G R"};

class BoardInput : public ::testing::Test {
 protected:
  BoardInput()
      : play([frozen = frozen, big = big] {
          Common::MechanicList list;
          list.push_back(std::make_unique<IceAndBlockStub>(frozen, big));
          return list;
        }) {
    // Reads the board inside the event, since the limit and the cells have already changed when
    // the drag returns.
    board().OnTurn.AddListener([this] {
      ++turns;
      limitAtTurn = board().currentLimit;
      matchedAtTurn = !board().Matches().empty();
    });
  }
  GameBoard& board() { return play.Board(); }
  // x is the column and y the row counted from the top, so 3,2 on kBoard is the red that ends the
  // last row.
  Engine::GameObject* at(int x, int y) { return board().GetTile(x, y); }
  glm::vec2 position(int x, int y) { return at(x, y)->GetTransform().Position(); }
  // Where a piece of the cell belongs, while position() gives where it is drawn now; the two
  // differ during a slide.
  glm::vec2 centre(int x, int y) { return board().tilePositions[board().CellIndex(x, y)]; }

  // frozen and big must stay above play: members are initialised in the order of declaration, and
  // play's initialiser copies these two pointers.
  std::shared_ptr<bool> frozen = std::make_shared<bool>(false);
  std::shared_ptr<Engine::GameObject*> big = std::make_shared<Engine::GameObject*>(nullptr);
  PlayWorld play;
  int turns = 0;
  int limitAtTurn = -1;
  bool matchedAtTurn = false;
};

// Swapping 0,0 with 1,0 gives G R B Y over G B Y G, which lines up nothing, so the move has to be
// undone.
TEST_F(BoardInput, AWrongSwapSlidesThereAndBackWithAnErrorAndCostsNothing) {
  play.Build(kBoard);
  ASSERT_EQ(play.Rows(), TextBoard::Normalized(kBoard));
  Engine::GameObject* red = at(0, 0);
  Engine::GameObject* green = at(1, 0);
  play.Drag(0, 0, 1, 0);
  EXPECT_EQ(play.Played("Error"), 1) << "at the start of the animation";
  EXPECT_TRUE(board().currentlySwapping);
  // One frame before kWrongSwap has passed each piece is almost at the other's cell, hence the
  // tolerance of a quarter cell. The way back gets the same time again.
  play.Run(PlayWorld::kWrongSwap - GameWorld::kFrame);
  const float near = PlayWorld::kCell / 4;
  EXPECT_NEAR(red->GetTransform().Position().x, centre(1, 0).x, near);
  EXPECT_NEAR(green->GetTransform().Position().x, centre(0, 0).x, near);
  // This yellow and green would line up nothing either, so a board that took the drag would play a
  // second Error.
  play.Drag(2, 1, 2, 2);
  EXPECT_EQ(play.Played("Error"), 1) << "a drag during the animation is ignored";
  play.Run(PlayWorld::kWrongSwap + 0.05);
  EXPECT_FALSE(board().currentlySwapping);
  EXPECT_EQ(red->GetTransform().Position(), centre(0, 0));
  EXPECT_EQ(green->GetTransform().Position(), centre(1, 0));
  EXPECT_EQ(at(0, 0), red);
  EXPECT_EQ(play.Rows(), TextBoard::Normalized(kBoard));
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(board().currentLimit, 20);
}

TEST_F(BoardInput, AValidSwapSpendsTheMoveAndRaisesTheTurnBeforeThePiecesArrive) {
  play.Build(kBoard);
  Engine::GameObject* dragged = at(3, 2);
  Engine::GameObject* other = at(2, 2);
  play.Drag(3, 2, 2, 2);
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(limitAtTurn, 20) << "the turn is raised before the move is spent";
  // With the swap in the cells row 2 would read R R R G, so finding no match means the event came
  // before the cells changed.
  EXPECT_FALSE(matchedAtTurn);
  EXPECT_EQ(board().currentLimit, 19);
  EXPECT_EQ(play.hud->limits.back(), 19);
  EXPECT_EQ(at(2, 2), dragged) << "the cells change at once";
  EXPECT_EQ(at(3, 2), other);
  EXPECT_EQ(board().swapDirection, Common::SwapDirection::Horizontal);
  // Both fields hold the columns after the swap: the dragged piece went from 3 to 2 and the other
  // from 2 to 3.
  EXPECT_EQ(board().lastSelectedTileX, 2);
  EXPECT_EQ(board().lastOtherSelectedTileX, 3);
  play.Run(PlayWorld::kSwap / 2);
  EXPECT_EQ(play.Rows()[2], "R R R G") << "nothing is matched while the pieces move";
  EXPECT_EQ(board().gameState.collectedCandies[CandyColor::Red], 0);
  play.Run(PlayWorld::kSwap);
  EXPECT_EQ(board().gameState.collectedCandies[CandyColor::Red], 3);
  play.Run(2);
  EXPECT_FALSE(board().inputLocked);
  // The refills after the match belong to the same move and raise no turn of their own.
  EXPECT_EQ(turns, 1);
}

// Found by autoplay: a bomb gem dragged in the middle of its warning hop handed the height of the
// hop to the piece it swapped with, which stayed drawn above its cell.
TEST_F(BoardInput, ASwapEndsBothPiecesInTheirCellsWhereverTheyWereDrawn) {
  play.Build(kBoard);
  Engine::GameObject* dragged = at(3, 2);
  Engine::GameObject* other = at(2, 2);
  // Draws the red a fifth of a cell too high. The green must end at the centre of 3,2, not at the
  // height where the red was drawn when the swap began.
  dragged->GetTransform().SetPosition(centre(3, 2) + glm::vec2{0, PlayWorld::kCell / 5});
  play.Drag(3, 2, 2, 2);
  play.Run(PlayWorld::kSwap + 0.05);
  EXPECT_EQ(at(3, 2), other);
  EXPECT_EQ(other->GetTransform().Position(), centre(3, 2));
}

// Found by autoplay: a generator converted a piece of the swap's line while the pieces slid, and
// the board then rested with the moves of its cells before the change, none of which it took.
TEST_F(BoardInput, ASwapWhoseLineWentMeanwhileLeavesTheMovesOfTheBoardAsItIs) {
  play.Build(kBoard);
  play.Drag(3, 2, 2, 2);
  // The red at 0,2 changes places with the green above it, as a conversion would change it.
  Engine::GameObject* red = at(0, 2);
  Engine::GameObject* green = at(0, 1);
  // After the swap row 2 is R R R G. Trading 0,2 with 0,1 makes it G R R G and column 0 R R G, so
  // no three are left in line when the slide ends.
  board().SetTile(green, 0, 2);
  board().SetTile(red, 0, 1);
  play.Run(PlayWorld::kSwap + 0.05);
  EXPECT_EQ(board().gameState.collectedCandies[CandyColor::Red], 0) << "no line is left";
  EXPECT_FALSE(board().inputLocked);
  Common::HintGroups groups;
  const auto fresh = board().DetectPossibleSwaps(groups);
  // An assert, because the loop below indexes both lists by the size of the fresh one.
  ASSERT_EQ(board().possibleSwaps.size(), fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(board().possibleSwaps[i].tileA.TryGet(), fresh[i].tileA.TryGet()) << i;
    EXPECT_EQ(board().possibleSwaps[i].tileB.TryGet(), fresh[i].tileB.TryGet()) << i;
  }
}

TEST_F(BoardInput, OnlyAMoveOfAMovesLevelSpendsAndTheCounterStopsAtZero) {
  struct Case {
    Common::LimitType limitType;
    int limit;
    int after;
  };
  // With 0 moves left the swap is still played and raises its turn, so the three cases add up to 3
  // turns although only the first one spends a move.
  for (const Case c : {Case{Common::LimitType::Moves, 5, 4}, Case{Common::LimitType::Moves, 0, 0},
                       Case{Common::LimitType::Time, 30, 30}}) {
    auto level = LevelFromText(kBoard);
    level.limitType = c.limitType;
    play.world.Build(std::move(level));
    // Set after Build, so the case's number stands whatever limit the level brought.
    board().currentLimit = c.limit;
    play.Drag(3, 2, 2, 2);
    EXPECT_EQ(board().currentLimit, c.after);
    play.Run(2);
    EXPECT_FALSE(board().inputLocked);
  }
  EXPECT_EQ(turns, 3);
}

TEST_F(BoardInput, OnlyAnOrthogonalNeighbourUnderTheFingerDecides) {
  play.Build(kBoard);
  play.Press(1, 1);
  play.Hold(2, 2);  // diagonal
  play.Hold(3, 1);  // two cells away
  EXPECT_FALSE(board().currentlySwapping);
  EXPECT_EQ(board().selectedTile, at(1, 1)) << "the drag goes on";
  // 1,2 is directly below 1,1. This swap lines up nothing, but currentlySwapping is set for a
  // wrong swap as well.
  play.Hold(1, 2);
  EXPECT_TRUE(board().currentlySwapping);
}

TEST_F(BoardInput, IceAndBlocksAreNeitherPickedNorSwappedWith) {
  play.Build(kBoard, {". . . .", ". i . .", ". . . ."});
  *frozen = true;
  play.PlaceBlock(0, 1);
  play.Press(1, 1);
  EXPECT_FALSE(board().selectedTile) << "a piece on ice";
  play.Release(1, 1);
  play.Press(0, 1);
  EXPECT_FALSE(board().selectedTile) << "a block";
  play.Release(0, 1);
  play.Drag(1, 0, 1, 1);
  EXPECT_FALSE(board().currentlySwapping) << "onto ice";
  play.Release(1, 1);
  play.Drag(0, 0, 0, 1);
  EXPECT_FALSE(board().currentlySwapping) << "onto a block";
  // These drags are refused before a swap starts, so not even the sound of a wrong swap is heard.
  EXPECT_EQ(play.Played("Error"), 0);
}

TEST_F(BoardInput, TheTouchHitsTheHighestSpriteUnderTheFinger) {
  play.Build(kBoard);
  Engine::World& world = play.world.game.world;
  // Lays a collider of one cell over the piece at 1,1. Without an order the object gets no sprite,
  // which is a case of its own for the hit test.
  auto cover = [&](const char* name, std::optional<int> order) -> Engine::GameObject& {
    auto& object = world.CreateObject(name);
    object.AddComponent<Engine::BoxCollider2D>().size = {PlayWorld::kCell, PlayWorld::kCell};
    if (order) object.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(*order);
    object.GetTransform().SetPosition(centre(1, 1));
    return object;
  };
  cover("Unsorted", std::nullopt);
  EXPECT_EQ(board().HitTest(play.Pixel(1, 1)), at(1, 1)) << "no sprite comes last";
  EXPECT_EQ(board().HitTest(play.Pixel(0, 0)), at(0, 0));
  cover("Low", -1);
  EXPECT_EQ(board().HitTest(play.Pixel(1, 1)), at(1, 1));
  auto& overlay = cover("Overlay", 3);
  cover("Equal", 3);
  EXPECT_EQ(board().HitTest(play.Pixel(1, 1)), &overlay) << "equal orders keep the query's order";
  play.Press(1, 1);
  EXPECT_FALSE(board().selectedTile) << "an untagged cover hides the piece under it";
  EXPECT_EQ(board().HitTest(glm::vec2{-5000, -5000}), nullptr);
}

TEST_F(BoardInput, ALeftoverSelectionThatCannotBePlayedStartsNoSwap) {
  play.Build(kBoard, {". . . .", ". i . .", ". . . ."});
  // Cleared from the board since it was picked.
  play.Tap(3, 2);
  Engine::GameObject* gone = at(3, 2);
  ASSERT_EQ(board().selectedTile, gone);
  // Writes the cell directly, so a new piece takes 3,2 while selectedTile still points at the one
  // taken out.
  board().tiles[board().CellIndex(3, 2)] = board().CreateTile(3, 2, false, false);
  gone->SetActive(false);
  // A press far off the board hits nothing and leaves the selection as it is, so the Hold that
  // follows works with the old piece.
  play.Frame({.pointer = {-5000, -5000}, .down = true, .pressed = true});
  play.Hold(0, 0);
  EXPECT_FALSE(board().currentlySwapping);
  play.Release(0, 0);
  // A block, as a booster leaves the tapped piece selected.
  board().selectedTile = &play.PlaceBlock(0, 2).GetGameObject();
  play.Frame({.pointer = {-5000, -5000}, .down = true, .pressed = true});
  play.Hold(1, 2);
  EXPECT_FALSE(board().currentlySwapping);
  play.Release(1, 2);
  // Frozen over since it was picked.
  play.Tap(1, 1);
  // The tap has to come while frozen is still false, or the piece on the ice cell would not be
  // picked at all.
  ASSERT_EQ(board().selectedTile, at(1, 1));
  *frozen = true;
  play.Frame({.pointer = {-5000, -5000}, .down = true, .pressed = true});
  play.Hold(2, 1);
  EXPECT_FALSE(board().currentlySwapping);
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(play.Played("Error"), 0);
}

TEST_F(BoardInput, AMissedPressKeepsTheOldSelectionForTheNextDrag) {
  play.Build(kBoard);
  play.Tap(3, 2);
  play.Frame({.pointer = {-5000, -5000}, .down = true, .pressed = true});
  // 2,2 is next to the piece tapped at 3,2, so a turn here shows that the swap used the old
  // selection.
  play.Hold(2, 2);
  EXPECT_EQ(turns, 1);
}

TEST_F(BoardInput, EachStepOfACascadePopsWithTheNextTakeOfTheMatchSound) {
  // The reds of row 2 go, and the greens above fall in beside the green that stays: a cascade.
  play.Build({"Y P O B",  //
              "B G G O",  //
              "G R R Y",  //
              "P O B R"});
  // The red from 3,3 makes row 2 G R R R. Once those three are gone the pieces above drop by one
  // and the row reads G G G O, the second step.
  play.Drag(3, 3, 3, 2);
  play.Run(2);
  Strings takes;
  // Repeats in a row are folded into one entry, so three pops of the first step count as one take.
  for (const std::string& sound : play.Sounds())
    if (sound.starts_with("Trellowin") && (takes.empty() || takes.back() != sound))
      takes.push_back(sound);
  ASSERT_GE(takes.size(), 2u);
  EXPECT_EQ(takes[0], "Trellowin");
  EXPECT_EQ(takes[1], "Trellowin.2");
  // The refills may or may not line up again, so this loop can run zero times; two steps are
  // certain, more are not.
  for (std::size_t step = 2; step < takes.size(); ++step)
    EXPECT_EQ(takes[step], "Trellowin.3") << "the highest take the folder has";
  EXPECT_EQ(play.Played("Trellowin"), 3) << "one pop a piece of the swapped line";
}

}  // namespace
}  // namespace Palvenor::Game::Testing
