/*
 * Turns boards drawn as text into cells and back, so that board tests can state their input and
 * expected result as strings. A row is split into tokens, and small tables map the tokens to
 * pieces and elements. The constructor keeps the result as one flat list, row after row, and
 * LevelFromText goes through the same parsing before it builds level tiles. Drawing searches the
 * piece tables the other way round, so a change to a table affects both directions. Text that
 * can't be read ends in std::invalid_argument.
 */
#include "text_board.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/enum_names.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::CandyColor;
using Common::ElementType;
using Common::PieceKind;
using Common::StripeDirection;

constexpr std::pair<char, CandyColor> kColorLetters[] = {
    {'B', CandyColor::Blue},   {'G', CandyColor::Green}, {'O', CandyColor::Orange},
    {'P', CandyColor::Purple}, {'R', CandyColor::Red},   {'Y', CandyColor::Yellow},
};
// StripedCandy stands here twice, so a search by kind would find '-' for both directions. Draw
// therefore writes striped candies from their stripe direction before it turns to this table.
constexpr std::pair<char, PieceKind> kColorSuffixes[] = {
    {'-', PieceKind::StripedCandy}, {'|', PieceKind::StripedCandy}, {'+', PieceKind::WrappedCandy},
    {'l', PieceKind::LampCandy},    {'b', PieceKind::BombGem},      {'s', PieceKind::ScarabGem},
};
// These are compared as whole tokens before a colour letter is looked for. The hole sign "#" is
// not among them, because the constructor handles it before it calls ParsePiece.
constexpr std::pair<std::string_view, PieceKind> kPlainTokens[] = {
    {".", PieceKind::None},
    {"*", PieceKind::ColorBomb},
    {"X", PieceKind::SpecialBlock},
    {"C", PieceKind::Collectable},
};
constexpr std::pair<char, ElementType> kElementTokens[] = {
    {'.', ElementType::None},
    {'i', ElementType::Ice},
    {'I', ElementType::Ice2},
    {'h', ElementType::Honey},
    {'s', ElementType::Syrup1},
    {'S', ElementType::Syrup2},
    {'p', ElementType::PoisonedIce},
    {'>', ElementType::TransporterClockwise},
    {'<', ElementType::TransporterAnticlockwise},
    {'r', ElementType::RainbowTile1},
    {'R', ElementType::RainbowTile2},
};

// Reading with >> skips runs of spaces, so "G Y R  G" gives four tokens and a blank row gives
// none. No token is empty, which lets the parsers look at token[0] directly.
std::vector<std::string> Split(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

// Being [[noreturn]], it ends the parse, so callers can use their search result right after the
// check.
[[noreturn]] void Unknown(std::string_view what, const std::string& token, int x, int y) {
  throw std::invalid_argument(
      fmt::format("text board: \"{}\" at column {} of row {} is no {}", token, x, y, what));
}

// "R|" is no plain token, so 'R' gives Red and '|' gives StripedCandy with vertical stripes, while
// "R" alone stops early as a Candy. "R|x" is refused for its length, not cut short.
Common::CellPiece ParsePiece(const std::string& token, int x, int y) {
  for (const auto& [text, kind] : kPlainTokens) {
    if (token == text) return {kind};
  }
  const auto color =
      std::ranges::find(kColorLetters, token[0], &std::pair<char, CandyColor>::first);
  if (color == std::end(kColorLetters) || token.size() > 2) Unknown("piece", token, x, y);
  if (token.size() == 1) return {PieceKind::Candy, color->second};
  const auto suffix =
      std::ranges::find(kColorSuffixes, token[1], &std::pair<char, PieceKind>::first);
  if (suffix == std::end(kColorSuffixes)) Unknown("piece", token, x, y);
  // Wrapped, lamp, bomb and scarab tokens get Horizontal too; Draw and LevelCell look at the
  // direction for striped candies alone.
  const auto stripes = token[1] == '|' ? StripeDirection::Vertical : StripeDirection::Horizontal;
  return {suffix->second, color->second, stripes};
}

// Case matters: 'i' is Ice and 'I' is Ice2. The length check keeps "ii" from passing as its first
// letter.
ElementType ParseElement(const std::string& token, int x, int y) {
  const auto found =
      std::ranges::find(kElementTokens, token[0], &std::pair<char, ElementType>::first);
  if (found == std::end(kElementTokens) || token.size() != 1) Unknown("element", token, x, y);
  return found->second;
}

std::string Draw(Common::CellPiece piece, bool hole) {
  if (hole) return "#";
  for (const auto& [text, kind] : kPlainTokens) {
    if (piece.kind == kind) return std::string(text);
  }
  const auto letter =
      std::ranges::find(kColorLetters, piece.color, &std::pair<char, CandyColor>::second)->first;
  if (piece.kind == PieceKind::Candy) return std::string(1, letter);
  if (piece.kind == PieceKind::StripedCandy) {
    // The braces pick the constructor that takes a list of characters, giving "R|"; parentheses
    // would read the letter as a repeat count.
    return {letter, piece.stripes == StripeDirection::Vertical ? '|' : '-'};
  }
  const auto suffix =
      std::ranges::find(kColorSuffixes, piece.kind, &std::pair<char, PieceKind>::second)->first;
  return {letter, suffix};
}

std::string Join(const std::vector<std::string>& tokens) {
  return fmt::format("{}", fmt::join(tokens, " "));
}

}  // namespace

// Cells are appended row by row, which At relies on: with two rows of four, cell (1, 1) is number
// 1 + 1 * 4 = 5 of 8, and Height() is 8 / 4 = 2. Without element rows the cells keep
// ElementType::None.
TextBoard::TextBoard(const std::vector<std::string>& pieces,
                     const std::vector<std::string>& elements) {
  if (!elements.empty() && elements.size() != pieces.size()) {
    throw std::invalid_argument("text board: the element rows differ in number from the pieces");
  }
  for (int y = 0; y < static_cast<int>(pieces.size()); ++y) {
    const auto tokens = Split(pieces[y]);
    const auto elementTokens = elements.empty() ? std::vector<std::string>() : Split(elements[y]);
    // The first row sets the width that the later rows are held to.
    if (y == 0) width_ = static_cast<int>(tokens.size());
    if (static_cast<int>(tokens.size()) != width_ ||
        (!elements.empty() && elementTokens.size() != tokens.size())) {
      throw std::invalid_argument(
          fmt::format("text board: row {} is not {} cells wide", y, width_));
    }
    for (int x = 0; x < width_; ++x) {
      Cell cell;
      // A hole keeps a default piece, since "#" would be refused by ParsePiece. Its element token
      // is still read, so the element rows need a token there as well.
      cell.hole = tokens[x] == "#";
      if (!cell.hole) cell.piece = ParsePiece(tokens[x], x, y);
      if (!elements.empty()) cell.element = ParseElement(elementTokens[x], x, y);
      cells_.push_back(cell);
    }
  }
  // Height() divides by width_, so a board of width zero must not leave the constructor. No rows
  // at all, or a single blank one, end here.
  if (width_ == 0) throw std::invalid_argument("text board: no cells");
}

std::vector<std::string> TextBoard::Rows() const {
  std::vector<std::string> rows;
  for (int y = 0; y < Height(); ++y) {
    std::vector<std::string> tokens;
    for (int x = 0; x < width_; ++x) tokens.push_back(Draw(At(x, y).piece, At(x, y).hole));
    rows.push_back(Join(tokens));
  }
  return rows;
}

// An empty std::function throws when called, so isHole is tested first; without it the cells are
// drawn as their pieces.
std::vector<std::string> DrawRows(const Common::BoardCells& board,
                                  const std::function<bool(int, int)>& isHole) {
  std::vector<std::string> rows;
  for (int y = 0; y < board.Height(); ++y) {
    std::vector<std::string> tokens;
    for (int x = 0; x < board.Width(); ++x)
      tokens.push_back(Draw(board.PieceAt(x, y), isHole && isHole(x, y)));
    rows.push_back(Join(tokens));
  }
  return rows;
}

namespace {

constexpr int kTextLevelMoves = 20;

// Chooses the tile class by piece kind and adds the element at the end. An unsuitable kind throws,
// and the unique_ptr then frees the tile begun for it.
std::unique_ptr<Common::LevelTile> LevelCell(const TextBoard& board, int x, int y) {
  using Common::CandyType;
  const auto piece = board.PieceAt(x, y);
  // Relies on CandyType and CandyColor numbering the colours alike.
  const auto candy = static_cast<CandyType>(piece.color);
  std::unique_ptr<Common::LevelTile> cell;
  if (board.IsHole(x, y)) {
    cell = std::make_unique<Common::HoleTile>();
  } else if (piece.kind == PieceKind::None || piece.kind == PieceKind::Candy) {
    auto gem = std::make_unique<Common::CandyTile>();
    gem->type = piece.kind == PieceKind::None ? CandyType::RandomCandy : candy;
    cell = std::move(gem);
  } else if (piece.kind == PieceKind::BombGem) {
    auto gem = std::make_unique<Common::BombGemTile>();
    gem->type = candy;
    cell = std::move(gem);
  } else if (piece.kind == PieceKind::ScarabGem) {
    // The tile takes nothing from the colour letter, so "Rs" and "Bs" give the same cell.
    cell = std::make_unique<Common::ScarabTile>();
  } else {
    auto special = std::make_unique<Common::SpecialCandyTile>();
    const int color = static_cast<int>(piece.color);
    int form = 0;
    if (piece.kind == PieceKind::StripedCandy && piece.stripes == StripeDirection::Vertical)
      form = 1;
    if (piece.kind == PieceKind::WrappedCandy) form = 2;
    // The special types are numbered by form, then by colour: horizontal is form 0, vertical 1,
    // wrapped 2. A wrapped candy of colour number 3 becomes 2 * kColorsPerSpecialForm + 3. The
    // colour bomb has its own value outside this sum.
    special->type =
        piece.kind == PieceKind::ColorBomb
            ? Common::SpecialCandyType::ColorBomb
            : static_cast<Common::SpecialCandyType>(form * Common::kColorsPerSpecialForm + color);
    // Blocks, collectables and lamp candies arrive here with form still 0, so their computed type
    // means nothing and must not get out.
    if (piece.kind != PieceKind::StripedCandy && piece.kind != PieceKind::WrappedCandy &&
        piece.kind != PieceKind::ColorBomb)
      throw std::invalid_argument(fmt::format("text level: cell {},{} has no level cell", x, y));
    cell = std::move(special);
  }
  cell->elementType = board.ElementAt(x, y);
  return cell;
}

}  // namespace

// Parsing the whole text first means a bad token throws before a tile is made. Tiles are added row
// by row, the same order as the board's cells.
Common::Level LevelFromText(const std::vector<std::string>& pieces,
                            const std::vector<std::string>& elements,
                            std::vector<CandyColor> colors) {
  const TextBoard board(pieces, elements);
  Common::Level level;
  level.id = 1;
  level.width = board.Width();
  level.height = board.Height();
  level.limit = kTextLevelMoves;
  level.availableColors = colors.empty()
                              ? std::vector<CandyColor>(Engine::EnumValues<CandyColor>().begin(),
                                                        Engine::EnumValues<CandyColor>().end())
                              : std::move(colors);
  for (int y = 0; y < level.height; ++y)
    for (int x = 0; x < level.width; ++x) level.tiles.push_back(LevelCell(board, x, y));
  return level;
}

// Splits and joins without parsing, so unknown tokens pass through unchanged and show up in the
// comparison with Rows().
std::vector<std::string> TextBoard::Normalized(const std::vector<std::string>& rows) {
  std::vector<std::string> normalized;
  for (const auto& row : rows) normalized.push_back(Join(Split(row)));
  return normalized;
}

// Tiles keep the order they have in the match, so two matches over the same cells in another order
// give different strings.
std::string Describe(const Common::Match& match) {
  std::vector<std::string> cells;
  for (const auto [x, y] : match.tiles) cells.push_back(fmt::format("{},{}", x, y));
  return fmt::format("{} {}", Engine::EnumName(match.type), Join(cells));
}

std::vector<std::string> Describe(const std::vector<Common::Match>& matches) {
  std::vector<std::string> described;
  for (const auto& match : matches) described.push_back(Describe(match));
  return described;
}

}  // namespace Palvenor::Game::Testing
