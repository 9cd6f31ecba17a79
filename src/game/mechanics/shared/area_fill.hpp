#pragma once
// The area fill: a board step lays an element on every cell of a rectangle that can take one,
// and the level's goal for that element asks for as many more. Generators that pour syrup or
// rainbow light over the cells around them use it.

#include "game/board/game_board.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {
class CollectElementGoal;
}

namespace Assets::Trellowin::Common::Mechanics {

// Cells from (left, top) to (right, bottom), both corners included; cells past the board are
// skipped.
struct CellArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The first goal of the level that collects the element; none when the level has none.
Palvenor::Game::Common::CollectElementGoal* FindElementGoal(
    const GameBoard& gameBoard, Palvenor::Game::Common::ElementType element);

// The blocks an area fill passes over: lamps, the items and gem generators, the bonus
// generators, the uncharged rainbow-tile generator, the lamp generator and the colour generator
// in its three working stages.
bool KeepsAreaFillOff(Palvenor::Game::Common::SpecialBlockType type);

// Lays the element from its pool on each eligible cell of the area, column by column from the
// left and each column from the top: a cell on the board that holds no element, is no hole and
// holds no piece that keeps the fill off. Nothing is counted, scored, shown or sounded; the
// element's goal, if any, grows by one a laid element and its widgets show the new target.
// Returns the number of elements laid.
int FillArea(GameBoard& gameBoard, Palvenor::Game::Common::ElementType element,
             const Palvenor::Game::Common::PoolRef& pool, CellArea area);

// Lays one element in the cell under whatever stands there, at the cell's position with sorting
// order -1; the level cell takes its kind. Returns the element's object, or none without one.
PieceObject* LayElement(GameBoard& gameBoard, int index,
                        Palvenor::Game::Common::ElementType element,
                        const Palvenor::Game::Common::PoolRef& pool);

}  // namespace Assets::Trellowin::Common::Mechanics
