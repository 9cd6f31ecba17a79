#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "../support/board_world.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "game/board/conveyor/transporter.hpp"
#include "game/board/conveyor/transporter_sprite_helper.hpp"
#include "game/board/pieces/belt_flow.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::GameBoard;
using Common::SpecialBlockType;
using Strings = std::vector<std::string>;

// The board's conveyor steps once and comes to rest; its answer is whether any belt was free.
bool StepConveyors(BoardWorld& world) {
  auto step = world.Board().transporterController.UpdateTransporter(world.Board());
  world.Run(1);
  EXPECT_TRUE(step.IsDone());
  return step.IsDone() && step.Result();
}

glm::vec2 Scale(const Engine::GameObject& piece) {
  return piece.GetTransform().LocalScale();
}

// Every piece stands in its cell: its own x and y, and its picture at the cell's centre.
void ExpectPiecesInTheirCells(GameBoard& board, bool pictures) {
  for (int y = 0; y < board.level.height; ++y)
    for (int x = 0; x < board.level.width; ++x) {
      auto* piece = board.GetTile(x, y);
      if (!piece) continue;
      const auto* tile = piece->GetComponent<Common::Tile>();
      EXPECT_EQ(glm::ivec2(tile->x, tile->y), glm::ivec2(x, y));
      if (pictures)
        EXPECT_EQ(piece->GetTransform().Position(), board.tilePositions[board.CellIndex(x, y)])
            << x << "," << y;
    }
}

TEST(Conveyor, EachBeltMovesItsPiecesOneCellAlongItsPath) {
  struct Case {
    const char* name;
    Strings before;
    Strings belts;
    Strings after;
  };
  // The bottom row's colour bomb keeps every board playable, so none is reshuffled.
  const Case cases[] = {
      {"a clockwise ring turns clockwise",
       {"R G B", "Y O P", "* B P"},
       {"> > .", "> > .", ". . ."},
       {"Y R B", "O G P", "* B P"}},
      {"an anticlockwise ring turns anticlockwise",
       {"R G B", "Y O P", "* B P"},
       {"< < .", "< < .", ". . ."},
       {"G O B", "R Y P", "* B P"}},
      {"a straight run shifts on and its last piece goes round to the start",
       {"R G B Y", "* O P O"},
       {"> > > >", ". . . ."},
       {"Y R G B", "* O P O"}},
      {"an anticlockwise run goes right to left",
       {"R G B Y", "* O P O"},
       {"< < < <", ". . . ."},
       {"G B Y R", "* O P O"}},
      {"a U closed at the bottom is two belts: the left arm with the bottom, the right arm alone",
       {"R O G", "B Y P", "O R B", "* G Y"},
       {"> . >", "> . >", "> > >", ". . ."},
       {"B O P", "R Y G", "B O R", "* G Y"}},
  };
  for (const auto& c : cases) {
    BoardWorld world;
    world.Build(c.before, c.belts);
    ASSERT_EQ(world.Rows(), TextBoard::Normalized(c.before)) << c.name;
    EXPECT_TRUE(StepConveyors(world)) << c.name;
    EXPECT_EQ(world.Rows(), TextBoard::Normalized(c.after)) << c.name;
    ExpectPiecesInTheirCells(world.Board(), true);
  }
}

TEST(Conveyor, GroupsFollowTheScanOrderAndNeverMerge) {
  const Common::Level level =
      LevelFromText({". . .", ". . .", ". . ."}, {"> . >", "> . >", "> > >"});
  const Transporter conveyor(level);
  Strings groups;
  for (const auto& group : conveyor.Transporters) {
    std::string cells;
    for (const auto& cell : group)
      cells += fmt::format("{}{},{}", cells.empty() ? "" : " ", cell.X, cell.Y);
    groups.push_back(cells);
  }
  EXPECT_EQ(groups, Strings({"0,0 0,1 0,2 1,2 2,2", "2,0 2,1"}));
}

// The pieces move in the cell list at once, x and y included; only the pictures take their time.
// A slide takes one step; the jump from the end of a run back to its start shrinks the piece,
// moves it while small and grows it back, its animator paused until it is whole again.
TEST(Conveyor, PiecesSlideToTheNextCellAndJumpBackToTheStartWhileSmall) {
  BoardWorld world;
  world.Build({"R G B Y", "* O P O"}, {"> > > >", ". . . ."});
  GameBoard& board = world.Board();
  Engine::GameObject& red = *board.GetTile(0, 0);
  Engine::GameObject& yellow = *board.GetTile(3, 0);
  auto step = board.transporterController.UpdateTransporter(board);
  ExpectPiecesInTheirCells(board, false);
  EXPECT_EQ(board.GetTile(0, 0), &yellow);
  EXPECT_FALSE(yellow.GetComponent<Engine::Animator>()->Enabled());

  world.Run(Transporter::kStepSeconds + 0.02);
  EXPECT_EQ(red.GetTransform().Position(), board.tilePositions[1]);
  EXPECT_EQ(Scale(red), glm::vec2(1, 1));
  EXPECT_LT(Scale(yellow).x, 1);
  EXPECT_EQ(yellow.GetTransform().Position(), board.tilePositions[0]);

  world.Run(Transporter::kStepSeconds - 0.02);
  EXPECT_LT(Scale(yellow).x, 0.1);
  world.Run(2 * Transporter::kStepSeconds - 0.05);
  EXPECT_FALSE(step.IsDone());
  world.Run(0.1);
  ASSERT_TRUE(step.IsDone());
  EXPECT_TRUE(step.Result());
  EXPECT_EQ(Scale(yellow), glm::vec2(1, 1));
  EXPECT_TRUE(yellow.GetComponent<Engine::Animator>()->Enabled());
}

// A block of the list stands fast and holds its whole belt still; any other rides along.
TEST(Conveyor, JammingBlocksHoldTheirBeltAndOtherBlocksRide) {
  struct Case {
    SpecialBlockType block;
    bool jams;
  };
  const Case cases[] = {
      {SpecialBlockType::Chocolate, true},     {SpecialBlockType::Marshmallow3, true},
      {SpecialBlockType::Honeycomb2Alt, true}, {SpecialBlockType::ColorBoxBlue2, true},
      {SpecialBlockType::LampGenerator, true}, {SpecialBlockType::Unbreakable, false},
      {SpecialBlockType::Lamp, false},         {SpecialBlockType::ColorBoxAllColors, false},
      {SpecialBlockType::LinkedObs, false},
  };
  for (const auto& c : cases) {
    const auto name = Engine::EnumName(c.block);
    BoardWorld world;
    world.Build({"R G B Y", "* O P O"}, {"> > > >", ". . . ."});
    GameBoard& board = world.Board();
    // A block that stands on the belt's third cell in place of the blue gem.
    auto& block = world.game.world.CreateObject(std::string(name));
    block.AddComponent<Common::SpecialBlock>().type = c.block;
    board.SetTile(&block, 2, 0);
    EXPECT_EQ(Transporter::isTransporterBlocker(&block), c.jams) << name;
    EXPECT_EQ(StepConveyors(world), !c.jams) << name;
    EXPECT_EQ(world.Rows()[0], c.jams ? "R G X Y" : "Y R G X") << name;
    if (!c.jams) EXPECT_EQ(block.GetTransform().Position(), board.tilePositions[3]) << name;
  }
}

TEST(Conveyor, ALevelWithoutBeltsHasNothingToMove) {
  BoardWorld world;
  world.Build({"R G B", "* O P"});
  EXPECT_FALSE(world.Board().transporterController.HasTransporters());
  EXPECT_FALSE(StepConveyors(world));
}

// Each cell shows the belt piece that joins it to its neighbours on the path, and arrows that run
// the way the path goes: S straight, R a right turn, L a left turn, B out of a start's cap, E into
// an end's cap, pointing > v < ^ as they come in.
TEST(Conveyor, EveryCellShowsTheBeltPieceOfItsPlaceAndArrowsTheWayItRuns) {
  struct Case {
    const char* name;
    Strings belts;
    Strings pieces;
    Strings arrows;
  };
  const Case cases[] = {
      {"a clockwise ring",
       {"> > >", "> . >", "> > >"},
       {"LD H RD", "V . V", "LU H RU"},
       {"R^ S> R>", "S^ . Sv", "R< S< Rv"}},
      {"an anticlockwise ring", {"< <", "< <"}, {"LD RD", "LU RU"}, {"L< L^", "Lv L>"}},
      {"a run to the right", {"> > > >"}, {"EL H H ER"}, {"B> S> S> E>"}},
      {"a run to the left", {"< < <"}, {"EL H ER"}, {"E< S< B<"}},
      {"a run downwards", {">", ">", ">"}, {"EU", "V", "ED"}, {"Bv", "Sv", "Ev"}},
      {"a U closed at the bottom",
       {"> . >", "> . >", "> > >"},
       {"EU . EU", "V . V", "EL H ER"},
       {"Bv . Bv", "Sv . Sv", "B> S> E>"}},
  };
  const std::map<std::string, std::string> pieceNames = {
      {"PlatformLineH", "H"},    {"PlatformLineV", "V"},    {"PlatformAngleLD", "LD"},
      {"PlatformAngleRD", "RD"}, {"PlatformAngleRU", "RU"}, {"PlatformAngleLU", "LU"},
      {"PlatformEndL", "EL"},    {"PlatformEndR", "ER"},    {"PlatformEndU", "EU"},
      {"PlatformEndD", "ED"}};
  const std::map<std::string, char> arrowKinds = {{"Board/BeltFlowStraight", 'S'},
                                                  {"Board/BeltFlowTurnRight", 'R'},
                                                  {"Board/BeltFlowTurnLeft", 'L'},
                                                  {"Board/BeltFlowStart", 'B'},
                                                  {"Board/BeltFlowEnd", 'E'}};
  const auto pieceName = [&](const Engine::GameObject& cell) {
    std::string shown = ".";
    for (const auto& child : cell.Children())
      if (child->ActiveSelf() && pieceNames.contains(child->Name()))
        shown = pieceNames.at(child->Name());
    return shown;
  };
  const auto arrowName = [&](const TransporterSpriteHelper& helper) {
    const Engine::GameObject& flow = *helper.Flow;
    if (!flow.ActiveSelf()) return std::string(".");
    const int turns = static_cast<int>(std::lround(-flow.GetTransform().LocalRotation() / 90));
    return std::string{arrowKinds.at(flow.GetComponent<Common::BeltFlow>()->kind),
                       ">v<^"[(turns % 4 + 4) % 4]};
  };
  for (const auto& c : cases) {
    BoardWorld world;
    Strings board(c.belts.size(), std::string());
    for (std::size_t y = 0; y < c.belts.size(); ++y)
      for (char token : c.belts[y]) board[y] += token == ' ' ? ' ' : '.';
    world.Build(board, c.belts);
    GameBoard& game = world.Board();
    Strings pieces, arrows;
    for (int y = 0; y < game.level.height; ++y) {
      Strings piecesRow, arrowsRow;
      for (int x = 0; x < game.level.width; ++x) {
        auto* cell = game.GetTileElement(x, y);
        auto* helper = cell ? cell->GetComponent<TransporterSpriteHelper>() : nullptr;
        piecesRow.push_back(helper ? pieceName(*cell) : ".");
        arrowsRow.push_back(helper ? arrowName(*helper) : ".");
        if (!helper) continue;
        int shown = 0;
        for (const auto& child : cell->Children()) shown += child->ActiveSelf();
        EXPECT_EQ(shown, 2) << c.name << ": one belt piece and its arrows at " << x << "," << y;
      }
      pieces.push_back(fmt::format("{}", fmt::join(piecesRow, " ")));
      arrows.push_back(fmt::format("{}", fmt::join(arrowsRow, " ")));
    }
    EXPECT_EQ(pieces, c.pieces) << c.name;
    EXPECT_EQ(arrows, c.arrows) << c.name;
  }
}

}  // namespace
}  // namespace Palvenor::Game::Testing
