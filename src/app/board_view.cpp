/*
 * Turns a live game board into a plain BoardView of names, screen positions, moves, goals and
 * counters, and writes such a view as JSON. ReadBoard fills in the size first, because the cell
 * loop runs on it, then asks IsBoardReady, and lists moves through AcceptedMoves only if the board
 * takes input. The piece names made here are the ones the autoplay bots take apart again, so both
 * sides have to agree on their spelling.
 */
#include "app/board_view.hpp"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/board_invariants.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/scarab_gem.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/play/game_scene.hpp"

namespace Palvenor::App {
namespace {

using Game::Common::GameBoard;
namespace Common = Game::Common;

// In the special-candy numbering, the vertical stripes follow the six horizontal ones, and the
// wrapped candies the vertical ones.
constexpr int kVerticalStripedOffset = 6;
constexpr int kWrappedOffset = 12;

template <class E>
std::string NameOf(E value) {
  return std::string(Engine::EnumName(value));
}

// Relies on the colours having the same order in both enumerations, in blocks of six. The colour
// with value 2 is 2 with horizontal stripes, 2 + 6 = 8 with vertical ones and 2 + 12 = 14 wrapped.
// The cast itself checks nothing.
Common::SpecialCandyType SpecialOf(Common::CandyColor color, int offset) {
  return static_cast<Common::SpecialCandyType>(static_cast<int>(color) + offset);
}

// The first matching test names the piece, so a striped candy that also came from a lamp is called
// striped. The plain name comes last, for a candy with none of these marks.
std::string CandyName(const Engine::GameObject& piece, const Common::Candy& candy) {
  using Common::StripeDirection;
  if (const auto* striped = piece.GetComponent<Common::StripedCandy>())
    return NameOf(SpecialOf(
        candy.color, striped->direction == StripeDirection::Vertical ? kVerticalStripedOffset : 0));
  if (piece.GetComponent<Common::WrappedCandy>())
    return NameOf(SpecialOf(candy.color, kWrappedOffset));
  if (piece.GetComponent<Common::BombGem>()) return NameOf(candy.color) + "BombGem";
  if (piece.GetComponent<Common::ScarabGem>()) return NameOf(candy.color) + "Scarab";
  if (candy.isFromLamp) return NameOf(candy.color) + "LampCandy";
  // The colour's number is used directly as a CandyType, so these two enumerations must list the
  // colours in the same order as well.
  return NameOf(static_cast<Common::CandyType>(candy.color));
}

// Gives (0, 0) when there is no camera, no device or no centre for the cell; a caller cannot tell
// this from a real position in the corner.
glm::vec2 CellPixel(const GameBoard& board, int index) {
  const auto* camera = board.mainCamera.TryGet();
  const auto* device = board.GetWorld().Services().device;
  if (!camera || !device || index >= static_cast<int>(board.tilePositions.size())) return {0, 0};
  return camera->WorldToScreen(board.tilePositions[index], device->ScreenSize());
}

std::string ElementName(const GameBoard& board, int x, int y) {
  const Common::LevelTile* cell = board.level.TileAt(x, y);
  return NameOf(cell ? cell->elementType : Common::ElementType::None);
}

// A blocked swap is refused before anything else, even if the pieces would combine. After that,
// either a combination or an entry in the board's own list of possible swaps is enough, and the
// entry may name the two pieces in either order.
bool IsAccepted(GameBoard& board, Engine::GameObject& a, Engine::GameObject& b) {
  const GameBoard::Swap swap{Common::PieceRef(&a), Common::PieceRef(&b)};
  if (board.isSwapBlocked(swap)) return false;
  auto* tileA = a.GetComponent<Common::Tile>();
  auto* tileB = b.GetComponent<Common::Tile>();
  if (tileA && tileB && board.comboDetector.GetCombo(tileA, tileB)) return true;
  for (const auto& possible : board.possibleSwaps) {
    const auto* pa = possible.tileA.TryGet();
    const auto* pb = possible.tileB.TryGet();
    if ((pa == &a && pb == &b) || (pa == &b && pb == &a)) return true;
  }
  return false;
}

// Rounds to the nearest whole pixel, halves away from zero: 10.5 becomes 11, where a bare cast
// would give 10.
int Rounded(float value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

// Sizes of zero or less are turned down before the cast, which would make a negative width a huge
// number. Both lists must then have one entry for each cell.
bool HoldsLevel(const GameBoard& board) {
  if (board.level.width <= 0 || board.level.height <= 0) return false;
  const auto cells = static_cast<std::size_t>(board.level.width) * board.level.height;
  return board.tiles.size() == cells && board.tilePositions.size() == cells;
}

// Null also covers a board that exists but has not been laid out yet, so callers need a single
// test.
GameBoard* PlayedBoard(Engine::World& world) {
  auto* board = world.FindObjectOfType<GameBoard>();
  return board && HoldsLevel(*board) ? board : nullptr;
}

std::optional<BoardView> ReadBoard(Engine::World& world) {
  GameBoard* board = PlayedBoard(world);
  if (!board) return std::nullopt;
  return ReadBoard(*board);
}

// Does not ask HoldsLevel itself; the overload that takes the world does so through PlayedBoard.
// The board cannot be const because AcceptedMoves needs to change it or hand out its pieces.
BoardView ReadBoard(GameBoard& board) {
  BoardView view;
  view.level = board.level.id;
  view.width = board.level.width;
  view.height = board.level.height;
  view.limit = board.currentLimit;
  view.score = board.gameState.score;
  view.ready = IsBoardReady(board);
  view.tutorial = board.IsTutorialMode;
  // Rows outside, columns inside: a cell's place in the list is then y * width + x, the index that
  // moves use and that the bots split again with % and /.
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x)
      view.cells.push_back({.pixel = CellPixel(board, view.Index(x, y)),
                            .piece = PieceName(board.GetTile(x, y)),
                            .element = ElementName(board, x, y)});
  // While the board is not ready the list stays empty. ChooseMove throws on an empty list, so its
  // caller has to look at the moves first.
  if (view.ready) view.swaps = AcceptedMoves(board);
  // Empty goal entries are left out, so a goal's place in the view can differ from its place in
  // the level.
  for (const auto& goal : board.level.goals)
    if (goal)
      view.goals.push_back({goal->ToString(), goal->IsComplete(board.gameState, board.level)});
  view.collected = CollectedCounters(board);
  return view;
}

// Null if the board has no scene or one of another type; LevelHasEnded then says no, and
// IsBoardReady goes by the board alone.
const Game::GameScene* ScreenOf(const GameBoard& board) {
  return dynamic_cast<const Game::GameScene*>(board.gameScene.Get());
}

// The finished flag counts only together with the started one.
bool LevelHasEnded(const GameBoard& board) {
  const auto* screen = ScreenOf(board);
  return screen && screen->gameStarted && screen->gameFinished;
}

// Asks the screen first, then the starting phase, then the board's own flags; one objection is
// enough to refuse input.
bool IsBoardReady(const GameBoard& board) {
  // A board without its screen (a test's) takes input whenever the board itself does.
  if (const auto* screen = ScreenOf(board);
      screen && (!screen->gameStarted || screen->gameFinished || !screen->OpenPopups().empty()))
    return false;
  // A gem still on its way to its cell is not under the finger there yet; a level that is still
  // starting takes moves only for its tutorial.
  if (board.levelStarting && !board.IsTutorialMode) return false;
  // The scan over the pieces stands last, so it runs only once the cheaper flags have passed.
  return !board.inputLocked && !board.currentlySwapping && !board.currentlyAwarding &&
         !board.isGravityInProgress && !board.BoosterMode() && !PiecesInMotion(board);
}

// Looks only right and down from each piece, so a pair of neighbours is listed once, with the
// lower index first. The loop counts on GetTile giving null beyond the last column and row.
std::vector<BoardView::Move> AcceptedMoves(GameBoard& board) {
  std::vector<BoardView::Move> moves;
  const int width = board.level.width;
  const int height = board.level.height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Engine::GameObject* piece = board.GetTile(x, y);
      if (!piece) continue;
      if (Engine::GameObject* right = board.GetTile(x + 1, y);
          right && IsAccepted(board, *piece, *right))
        moves.push_back({board.CellIndex(x, y), board.CellIndex(x + 1, y)});
      if (Engine::GameObject* below = board.GetTile(x, y + 1);
          below && IsAccepted(board, *piece, *below))
        moves.push_back({board.CellIndex(x, y), board.CellIndex(x, y + 1)});
    }
  }
  return moves;
}

// The special kinds are asked for before the plain candy. An empty string stands for an empty cell
// and also for a piece with none of these components.
std::string PieceName(const Engine::GameObject* piece) {
  if (!piece) return {};
  if (piece->GetComponent<Common::ColorBomb>()) return NameOf(Common::SpecialCandyType::ColorBomb);
  if (const auto* block = piece->GetComponent<Common::SpecialBlock>()) return NameOf(block->type);
  if (const auto* collectable = piece->GetComponent<Common::Collectable>())
    return NameOf(collectable->type);
  if (const auto* candy = piece->GetComponent<Common::Candy>()) return CandyName(*piece, *candy);
  return {};
}

// Counts of zero are left out, so a missing name means none collected. If two tables share a name,
// their counts are added rather than overwritten.
std::map<std::string, int> CollectedCounters(const GameBoard& board) {
  std::map<std::string, int> counters;
  auto add = [&](std::string name, int count) {
    if (count != 0) counters[std::move(name)] += count;
  };
  const Common::GameState& state = board.gameState;
  for (const auto& [color, count] : state.collectedCandies) add(NameOf(color), count);
  for (const auto& [element, count] : state.collectedElements) add(NameOf(element), count);
  for (const auto& [block, count] : state.collectedSpecialBlocks) add(NameOf(block), count);
  for (const auto& [item, count] : state.collectedCollectables) add(NameOf(item), count);
  add("CandyFromLamp", state.collectedCandiesFromLamp);
  add("Scarab", state.collectedScarabs);
  return counters;
}

// The ordered type keeps the keys in the order written here. An empty piece name becomes null,
// while a cell without an element keeps the text "None".
nlohmann::ordered_json BoardJson(const BoardView& view) {
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  for (const auto& cell : view.cells)
    cells.push_back({{"x", Rounded(cell.pixel.x)},
                     {"y", Rounded(cell.pixel.y)},
                     {"piece", cell.piece.empty() ? nlohmann::ordered_json()
                                                  : nlohmann::ordered_json(cell.piece)},
                     {"element", cell.element}});
  nlohmann::ordered_json swaps = nlohmann::ordered_json::array();
  for (const auto& move : view.swaps) swaps.push_back({move[0], move[1]});
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  for (const auto& goal : view.goals) goals.push_back({{"text", goal.text}, {"done", goal.done}});
  // Starts as an explicit object so that a game with nothing collected is written as {} and not as
  // null.
  nlohmann::ordered_json collected = nlohmann::ordered_json::object();
  for (const auto& [name, count] : view.collected) collected[name] = count;
  return {{"level", view.level},
          {"width", view.width},
          {"height", view.height},
          {"limit", view.limit},
          {"score", view.score},
          {"ready", view.ready},
          {"tutorial", view.tutorial},
          {"cells", cells},
          {"swaps", swaps},
          {"goals", goals},
          {"collected", collected}};
}

}  // namespace Palvenor::App
