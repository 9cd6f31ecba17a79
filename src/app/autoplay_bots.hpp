#pragma once
// The two players of the autoplay tool. Both look only at the board as the test driver reports
// it and pick one of the moves it offers: the random player any of them, the greedy one what an
// attentive person would see first, a move that serves an open goal, makes a special piece or
// fires two of them together.

#include <random>
#include <string_view>

#include "app/board_view.hpp"

namespace Palvenor::App {

enum class BotKind { Random, Greedy };

// "random" or "greedy"; none for any other word.
std::optional<BotKind> BotFromName(std::string_view name);

// The move to make, as the cell of the piece to drag and the cell to drag it onto. The board
// must offer at least one move.
BoardView::Move ChooseMove(BotKind bot, const BoardView& board, std::mt19937_64& random);

// How much the greedy player likes a move; higher is better. Exposed for its tests.
double GreedyValue(const BoardView& board, BoardView::Move move);

}  // namespace Palvenor::App
