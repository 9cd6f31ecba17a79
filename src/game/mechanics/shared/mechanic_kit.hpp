#pragma once
// The steps that many board mechanics share: taking an object from a pool and giving it back,
// playing a mechanic's sound, counting and scoring a hit, and the family patterns built on them
// (the layer chain, the spread and the two-state flip), each written once here so that every
// family keeps only its own table and its own differences. The flight to the goal panel is the
// board's, shared with the collectables it collects at the bottom.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Engine::GameObject;
using Palvenor::Game::Common::PlayBoardSound;
using Palvenor::Game::Common::PoolRef;
using Palvenor::Game::Common::SpecialBlockType;

// Back to the pool it came from; an object without one is switched off.
void ReturnToPool(GameObject& object);
// An object from the pool at a world position; none without a pool.
GameObject* TakeFromPool(const PoolRef& pool, glm::vec2 position);
void SetSortingOrder(GameObject& object, int order);
int SortingOrderOf(const GameObject& object);
// The board's score of a hit block, from the configuration.
int BlockScore(const GameBoard& gameBoard);
// The piece standing in the cell, read from the board's cell list; none for an empty cell.
GameObject* PieceInCell(const GameBoard& gameBoard, int index);

// A block that takes the place of another in its cell: taken from the pool of its kind, put
// where the old one stands with sorting order 0, given the old one's cell and board, not yet
// counted. The caller stores it in the cell.
GameObject* TakeSuccessor(GameBoard& gameBoard, const PoolRef& pool, const Tile& old);

// The layer chain. A hit block gives way to a pooled block of the next kind (or empties its
// cell on the last layer, next absent): the hit kind is counted, the block scored, its kind's
// explosion shown where it stood, the hit object returned to its pool and the sound played.
// Returns the successor, or none on the last layer. A copy hook runs on the successor before
// the hit object goes back, for the marks a family carries from layer to layer.
GameObject* PeelLayer(GameBoard& gameBoard, SpecialBlock& hit, int blockIdx,
                      std::optional<SpecialBlockType> next, std::string_view sound,
                      const std::function<void(GameObject& successor)>& carry = {});

// The board's flight to the goal panel (GameBoard::FlyToGoalPanel), with "GoalDzinj" on
// arrival. The hit is counted by the caller at once; nobody waits for the flight.
void FlyToGoalPanel(GameBoard& gameBoard, GameObject& flying, double seconds);

// The spread: the sources are shuffled with the game's generator and visited in that order;
// for each, its neighbours left, right, below and above are read from the board, and the first
// that the test accepts is the target. None when no source has one.
GameObject* FindSpreadTarget(const GameBoard& gameBoard, std::vector<GameObject*> sources,
                             const std::function<bool(const GameObject& neighbour)>& accepts);
// What every spread leaves alone: an empty cell, a cell off the board, a block, a collectable,
// and a piece whose cell lies outside the board's lists.
bool IsSpreadableNeighbour(const GameBoard& gameBoard, const GameObject& neighbour);

// The two-state flip: the piece in a cell is replaced by a pooled piece of its other state,
// put at the cell's position, with the old piece's cell and board; the old one goes back to its
// pool. Returns the new piece, or none without a pool.
GameObject* FlipInCell(GameBoard& gameBoard, GameObject& old, const PoolRef& otherState);

}  // namespace Assets::Trellowin::Common::Mechanics
