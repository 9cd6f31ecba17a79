#pragma once
// What must hold of a board at rest, whatever the level and however it was played: every piece
// knows its own cell, is drawn there, stands in one cell only and never in a hole, is not also
// waiting in its pool, and every cell shows the element its level cell has. The autoplay tool
// checks it before every move, and tests check it after theirs.

#include <string>
#include <vector>

namespace Palvenor::Game::Common {
class GameBoard;
}

namespace Palvenor::App {

// One line for each broken rule, naming the cell; empty for a sound board. A piece whose
// picture is still on its way (it is tweening) is not held to its cell centre.
std::vector<std::string> CheckBoardAtRest(const Game::Common::GameBoard& board);

// Whether any piece's picture is still moving.
bool PiecesInMotion(const Game::Common::GameBoard& board);

}  // namespace Palvenor::App
