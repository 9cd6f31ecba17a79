#include "game/model/match_detector.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace Palvenor::Game::Common {
namespace {

// A line needs three in a row; the shapes need a bar or arm of three and two more cells.
constexpr int kShortestLine = 3;

// An arm that grows outward: from the start cell, one step at a time, while the colour holds.
struct Extension {
  TileDef start;
  TileDef step;
};

// One orientation of a shape, relative to the scanned cell: the four cells besides it that must
// have its colour (added in this order after it), then the extensions in order.
struct Orientation {
  std::array<TileDef, 4> cells;
  std::array<Extension, 3> extensions;
  int extensionCount;
};

constexpr TileDef kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};

// Bar and stem of the four T orientations, in the order they are tested.
constexpr std::array<Orientation, 4> kTShapes{{
    // bar in the scanned column, stem to the right
    {{{{1, 0}, {2, 0}, {0, -1}, {0, 1}}}, {{{{3, 0}, kRight}, {{0, -2}, kUp}, {{0, 2}, kDown}}}, 3},
    // bar two columns to the right, stem to its left ending at the scanned cell
    {{{{1, 0}, {2, 0}, {2, -1}, {2, 1}}}, {{{{-1, 0}, kLeft}, {{2, -2}, kUp}, {{2, 2}, kDown}}}, 3},
    // bar in the scanned row, stem up
    {{{{-1, 0}, {1, 0}, {0, -1}, {0, -2}}},
     {{{{-2, 0}, kLeft}, {{2, 0}, kRight}, {{0, -3}, kUp}}},
     3},
    // bar in the scanned row, stem down
    {{{{-1, 0}, {1, 0}, {0, 1}, {0, 2}}},
     {{{{-2, 0}, kLeft}, {{2, 0}, kRight}, {{0, 3}, kDown}}},
     3},
}};

// The two arms of the four L orientations, the scanned cell being the corner.
constexpr std::array<Orientation, 4> kLShapes{{
    {{{{1, 0}, {2, 0}, {0, 1}, {0, 2}}}, {{{{3, 0}, kRight}, {{0, 3}, kDown}}}, 2},
    {{{{1, 0}, {2, 0}, {0, -1}, {0, -2}}}, {{{{3, 0}, kRight}, {{0, -3}, kUp}}}, 2},
    {{{{-1, 0}, {-2, 0}, {0, 1}, {0, 2}}}, {{{{-3, 0}, kLeft}, {{0, 3}, kDown}}}, 2},
    {{{{-1, 0}, {-2, 0}, {0, -1}, {0, -2}}}, {{{{-3, 0}, kLeft}, {{0, -3}, kUp}}}, 2},
}};

bool SameColor(const BoardCells& board, int x, int y, CandyColor color) {
  return MatchColor(board, x, y) == color;
}

void Extend(const BoardCells& board, Match& match, TileDef from, TileDef step, CandyColor color) {
  for (TileDef cell = from; SameColor(board, cell.x, cell.y, color);
       cell = {cell.x + step.x, cell.y + step.y}) {
    match.AddTile(cell);
  }
}

// Tests every orientation at one scanned cell; each one that holds adds a match.
void FindShapesAt(const BoardCells& board, int x, int y, std::span<const Orientation> shapes,
                  MatchType type, std::vector<Match>& found) {
  const auto color = MatchColor(board, x, y);
  if (!color) return;
  for (const auto& shape : shapes) {
    const bool holds = std::ranges::all_of(shape.cells, [&](TileDef offset) {
      return SameColor(board, x + offset.x, y + offset.y, *color);
    });
    if (!holds) continue;
    Match match{type, {{x, y}}};
    for (const auto offset : shape.cells) match.AddTile({x + offset.x, y + offset.y});
    for (int i = 0; i < shape.extensionCount; ++i) {
      const auto& [start, step] = shape.extensions[i];
      Extend(board, match, {x + start.x, y + start.y}, step, *color);
    }
    found.push_back(std::move(match));
  }
}

// Lines along rows (horizontal) or columns: `lines` is the outer loop, a run is scanned along.
std::vector<Match> FindLines(const BoardCells& board, MatchType type) {
  const bool vertical = type == MatchType::Vertical;
  const int lines = vertical ? board.Width() : board.Height();
  const int length = vertical ? board.Height() : board.Width();
  auto cell = [vertical](int line, int at) {
    return vertical ? TileDef{line, at} : TileDef{at, line};
  };
  auto colorAt = [&](int line, int at) {
    const auto c = cell(line, at);
    return MatchColor(board, c.x, c.y);
  };
  std::vector<Match> found;
  for (int line = 0; line < lines; ++line) {
    int at = 0;
    while (at < length - (kShortestLine - 1)) {
      const auto color = colorAt(line, at);
      if (!color || colorAt(line, at + 1) != color || colorAt(line, at + 2) != color) {
        ++at;
        continue;
      }
      Match match{type, {}};
      for (; colorAt(line, at) == color; ++at) match.AddTile(cell(line, at));
      found.push_back(std::move(match));
    }
  }
  return found;
}

bool SharesACell(const Match& line, const std::vector<Match>& shapes) {
  return std::ranges::any_of(line.tiles, [&](TileDef cell) {
    return std::ranges::any_of(shapes, [&](const Match& shape) { return shape.Contains(cell); });
  });
}

// The shapes first, then the lines that share no cell with any of them.
std::vector<Match> ShapesAndFreeLines(const std::vector<Match>& shapes,
                                      const std::vector<Match>& first,
                                      const std::vector<Match>& second) {
  std::vector<Match> selected = shapes;
  for (const auto* lines : {&first, &second}) {
    for (const auto& line : *lines) {
      if (!SharesACell(line, shapes)) selected.push_back(line);
    }
  }
  return selected;
}

}  // namespace

bool Match::Contains(TileDef cell) const {
  return std::ranges::find(tiles, cell) != tiles.end();
}

std::optional<CandyColor> MatchColor(const BoardCells& board, int x, int y) {
  if (!board.Contains(x, y)) return std::nullopt;
  const auto piece = board.PieceAt(x, y);
  if (!HasCandyColor(piece.kind)) return std::nullopt;
  return piece.color;
}

std::vector<Match> HorizontalMatchDetector::DetectMatches(const BoardCells& board) const {
  return FindLines(board, MatchType::Horizontal);
}

std::vector<Match> VerticalMatchDetector::DetectMatches(const BoardCells& board) const {
  return FindLines(board, MatchType::Vertical);
}

std::vector<Match> TshapedMatchDetector::DetectMatches(const BoardCells& board) const {
  std::vector<Match> found;
  for (int y = 0; y < board.Height(); ++y) {
    // The scan stops one column short of the edge, as it always has.
    for (int x = 0; x < board.Width() - 1; ++x) {
      FindShapesAt(board, x, y, kTShapes, MatchType::TShaped, found);
    }
  }
  return found;
}

std::vector<Match> LshapedMatchDetector::DetectMatches(const BoardCells& board) const {
  std::vector<Match> found;
  for (int y = 0; y < board.Height(); ++y) {
    for (int x = 0; x < board.Width(); ++x) {
      FindShapesAt(board, x, y, kLShapes, MatchType::LShaped, found);
    }
  }
  return found;
}

namespace {

// The board's pieces read once: the detectors ask for each cell many times over.
class ReadCells final : public BoardCells {
 public:
  explicit ReadCells(const BoardCells& board)
      : board_(board), width_(board.Width()), height_(board.Height()) {
    pieces_.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) pieces_.push_back(board.PieceAt(x, y));
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  CellPiece PieceAt(int x, int y) const override {
    return pieces_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width_];
  }
  ElementType ElementAt(int x, int y) const override { return board_.ElementAt(x, y); }

 private:
  const BoardCells& board_;
  int width_;
  int height_;
  std::vector<CellPiece> pieces_;
};

}  // namespace

std::vector<Match> SelectMatches(const BoardCells& live) {
  const ReadCells board(live);
  const auto tShaped = TshapedMatchDetector().DetectMatches(board);
  const auto lShaped = LshapedMatchDetector().DetectMatches(board);
  const auto horizontal = HorizontalMatchDetector().DetectMatches(board);
  const auto vertical = VerticalMatchDetector().DetectMatches(board);
  // The L shapes are not used in a pass that found a T shape, and shapes are never tested
  // against each other.
  if (!tShaped.empty()) return ShapesAndFreeLines(tShaped, horizontal, vertical);
  if (!lShaped.empty()) return ShapesAndFreeLines(lShaped, horizontal, vertical);
  return ShapesAndFreeLines(horizontal, {}, vertical);
}

}  // namespace Palvenor::Game::Common
