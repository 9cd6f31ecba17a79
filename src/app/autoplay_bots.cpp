/*
 * Reads the piece names of a board view as a player would see them, scores the offered swaps for
 * the greedy bot and picks one move for either bot. ChooseMove asks GreedyValue about each offered
 * swap; that turns the open goals into name prefixes, builds a Grid, tries the two pieces as a
 * combination and, failing that, exchanges them on the grid and values the lines and what they
 * clear. No state is kept between calls, and the generator passed in is the one source of chance,
 * so its state and the view decide the move.
 */
#include "app/autoplay_bots.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/enum_names.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::App {
namespace {

using Game::Common::CandyColor;

// What a person makes of a piece at a glance.
enum class Look { Empty, Gem, Striped, Wrapped, ColorBomb, Block, Collectable };

// The name is a view into the BoardView's own string, so a Seen must not outlive the board view it
// was read from.
struct Seen {
  Look look = Look::Empty;
  std::optional<CandyColor> color;  // every gem-like piece has one
  std::string_view name;
};

bool IsSpecial(Look look) {
  return look == Look::Striped || look == Look::Wrapped || look == Look::ColorBomb;
}

// Splits a name into a colour and a form: "RedCandyWrapped" starts with Red, and the rest,
// "CandyWrapped", makes it Wrapped. The colour bomb is told first and is left without a colour,
// which is why it never counts in a line.
Seen See(std::string_view name) {
  Seen seen{.name = name};
  if (name.empty()) return seen;
  if (name == "ColorBomb") {
    seen.look = Look::ColorBomb;
    return seen;
  }
  for (const CandyColor color : Engine::EnumValues<CandyColor>()) {
    const std::string_view colorName = Engine::EnumName(color);
    if (!name.starts_with(colorName)) continue;
    const std::string_view rest = name.substr(colorName.size());
    static constexpr std::array<std::pair<std::string_view, Look>, 7> kForms{{
        {"Candy", Look::Gem},
        {"LampCandy", Look::Gem},
        {"BombGem", Look::Gem},
        {"Scarab", Look::Gem},
        {"CandyHorizontalStriped", Look::Striped},
        {"CandyVerticalStriped", Look::Striped},
        {"CandyWrapped", Look::Wrapped},
    }};
    // The rest has to match a form in full; a prefix test would take "CandyWrapped" for the plain
    // "Candy".
    for (const auto& [form, look] : kForms) {
      if (rest != form) continue;
      seen.look = look;
      seen.color = color;
      return seen;
    }
  }
  // Whatever is neither a coloured form nor a collectable's name counts as a block, so a new kind
  // of gem has to be added to the forms above or the bot will treat it as an obstacle.
  seen.look =
      Engine::EnumFromName<Game::Common::CollectableType>(name) ? Look::Collectable : Look::Block;
  return seen;
}

// What an open goal asks for, read off its text as the goal panel shows it: a name that pieces,
// elements or blocks of that family start with ("Red", "Ice", "Marshmallow"), or "Scarab",
// "LampCandy", "Chocolate", "PoisonedIce"; empty for a score goal.
std::vector<std::string> OpenTargets(const BoardView& board) {
  std::vector<std::string> targets;
  for (const auto& goal : board.goals) {
    if (goal.done) continue;
    std::istringstream words(goal.text);
    std::string verb, amount, what, more;
    // The goal text is taken apart by position, as verb, amount and thing: "Collect 20 Red" yields
    // the target "Red". A change to the wording of the goals therefore changes what the bot aims
    // for.
    words >> verb >> amount >> what;
    std::getline(words, more);
    if (verb == "Collect" && what == "scarabs")
      targets.emplace_back("Scarab");
    else if (verb == "Collect" && what == "from")
      targets.emplace_back("LampCandy");
    else if (verb == "Collect")
      targets.push_back(what);
    else if (verb == "Destroy" && what == "chocolate")
      targets.emplace_back("Chocolate");
    else if (verb == "Destroy" && what == "poisoned")
      targets.emplace_back("PoisonedIce");
  }
  return targets;
}

// Targets match as prefixes, so "Red" is served by "RedCandy" and "Ice" by "Ice2" as well, but not
// by "PoisonedIce". "None" is the name of a cell without an element and serves nothing.
bool Serves(const std::vector<std::string>& targets, std::string_view name) {
  if (name.empty() || name == "None") return false;
  return std::ranges::any_of(targets, [&](const std::string& target) {
    // Lamp candies and scarabs come in every colour, which their names begin with.
    const bool anyColor = target == "LampCandy" || target == "Scarab";
    return name.starts_with(target) || (anyColor && name.ends_with(target));
  });
}

// Points a person gives what a move makes or fires.
constexpr double kTwoColorBombs = 120;
// Only the proportions between these values matter. Three goal gems in a plain line give 10 + 3 *
// 6 = 28, still less than the 35 for making a striped piece that serves no goal.
constexpr double kColorBombWithSpecial = 100;
constexpr double kTwoSpecials = 80;
constexpr double kColorBombWithGem = 55;
constexpr double kMakesColorBomb = 60;
constexpr double kMakesWrapped = 45;
constexpr double kMakesStriped = 35;
constexpr double kPlainLine = 10;
// This value and those below it are bonuses, added for single pieces or cells on top of what the
// move itself makes.
constexpr double kFiresSpecial = 15;
constexpr double kServesGoal = 6;
constexpr double kFreesCollectable = 4;
constexpr double kHitsBlock = 1;
// A slight liking for lines low on the board, whose falls may bring more.
constexpr double kLowOnBoard = 2;

// A working copy of the pieces on which a swap can be tried while the board view stays as it was.
// Elements are not copied: they belong to the cell and stay put when pieces change places. The
// grid keeps a reference to the view, which must outlive it.
class Grid {
 public:
  explicit Grid(const BoardView& board) : board_(board) {
    for (const auto& cell : board.cells) seen_.push_back(See(cell.piece));
  }

  // Takes cell indices, while At takes coordinates. Neither checks its range, so neighbours go
  // through Contains first.
  void Exchange(int a, int b) { std::swap(seen_[a], seen_[b]); }
  const Seen& At(int x, int y) const { return seen_[board_.Index(x, y)]; }
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < board_.width && y < board_.height;
  }
  int Width() const { return board_.width; }
  int Height() const { return board_.height; }

  // The cells of the same colour that run through (x, y) along step, (x, y) included.
  std::vector<int> Run(int x, int y, int dx, int dy) const {
    // The starting cell is in the run from the outset and is counted once although the walk goes
    // both ways. A piece without a colour gives a run of one, too short for a line.
    std::vector<int> run{board_.Index(x, y)};
    const auto color = At(x, y).color;
    if (!color) return run;
    for (int sign : {-1, 1})
      for (int cx = x + sign * dx, cy = y + sign * dy;
           Contains(cx, cy) && At(cx, cy).color == color && At(cx, cy).look != Look::ColorBomb;
           cx += sign * dx, cy += sign * dy)
        run.push_back(board_.Index(cx, cy));
    return run;
  }

 private:
  const BoardView& board_;
  std::vector<Seen> seen_;
};

// Zero means that the two pieces do nothing special together, as with a striped piece and a plain
// gem or a colour bomb and a block; GreedyValue then looks for lines instead.
double ComboValue(const Seen& a, const Seen& b) {
  const bool bombA = a.look == Look::ColorBomb;
  const bool bombB = b.look == Look::ColorBomb;
  if (bombA && bombB) return kTwoColorBombs;
  if (bombA || bombB) {
    const Seen& other = bombA ? b : a;
    if (IsSpecial(other.look)) return kColorBombWithSpecial;
    return other.color ? kColorBombWithGem : 0;
  }
  return IsSpecial(a.look) && IsSpecial(b.look) ? kTwoSpecials : 0;
}

// The value of the lines that the piece now at (x, y) makes; adds their cells to cleared.
double LineValue(const Grid& grid, int x, int y, std::set<int>& cleared) {
  const auto row = grid.Run(x, y, 1, 0);
  const auto column = grid.Run(x, y, 0, 1);
  const auto h = row.size(), v = column.size();
  if (h < 3 && v < 3) return 0;
  // Only a run of three or more is cleared: with a row of three and a column of two, the second
  // piece of the column stays. The set holds the crossing cell of two lines once.
  if (h >= 3) cleared.insert(row.begin(), row.end());
  if (v >= 3) cleared.insert(column.begin(), column.end());
  // The order of the tests decides between overlapping shapes: a row of five crossing a column of
  // three makes a colour bomb, and a row of four crossing a column of three a wrapped candy, not a
  // striped one.
  if (h >= 5 || v >= 5) return kMakesColorBomb;
  if (h >= 3 && v >= 3) return kMakesWrapped;
  if (h >= 4 || v >= 4) return kMakesStriped;
  return kPlainLine;
}

double ClearedValue(const BoardView& board, const Grid& grid, const std::set<int>& cleared,
                    const std::vector<std::string>& targets) {
  double value = 0;
  // A block beside several cleared cells is counted once; insert reports whether it is new.
  std::set<int> hitBlocks;
  for (int index : cleared) {
    const int x = index % board.width, y = index / board.width;
    const Seen& piece = grid.At(x, y);
    if (IsSpecial(piece.look)) value += kFiresSpecial;
    if (Serves(targets, piece.name)) value += kServesGoal;
    if (Serves(targets, board.cells[index].element)) value += kServesGoal;
    // Dividing by the number of cleared cells keeps this bonus at 2 or less for the whole move. On
    // a board nine rows high, a row of three at y = 8 gets 2 and one at y = 4 gets 1. The lower
    // bound of 1 avoids dividing by zero on a board of a single row.
    value +=
        kLowOnBoard * y / std::max(1, board.height - 1) / std::max<std::size_t>(1, cleared.size());
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      if (!grid.Contains(x + dx, y + dy)) continue;
      const Seen& beside = grid.At(x + dx, y + dy);
      if (beside.look == Look::Block && hitBlocks.insert(board.Index(x + dx, y + dy)).second)
        value += Serves(targets, beside.name) ? kServesGoal : kHitsBlock;
    }
    // A collectable above falls once the cells under it are cleared.
    for (int cy = y - 1; cy >= 0; --cy) {
      // The search goes up to the nearest wanted collectable and gives up at a block. It is made
      // for each cleared cell, so three cells cleared under one collectable add 12.
      const Seen& above = grid.At(x, cy);
      if (above.look == Look::Block) break;
      if (above.look == Look::Collectable && Serves(targets, above.name)) {
        value += kFreesCollectable;
        break;
      }
    }
  }
  return value;
}

// For a combination no cleared cells are worked out, so just the colours of the two pieces are
// held against the goals. A colour bomb has none and adds nothing.
double GemsValue(const Grid& grid, const std::vector<std::string>& targets, int a, int b) {
  double value = 0;
  for (int index : {a, b}) {
    const Seen& piece = grid.At(index % grid.Width(), index / grid.Width());
    if (piece.color && Serves(targets, Engine::EnumName(*piece.color))) value += kServesGoal;
  }
  return value;
}

}  // namespace

std::optional<BotKind> BotFromName(std::string_view name) {
  if (name == "random") return BotKind::Random;
  if (name == "greedy") return BotKind::Greedy;
  return std::nullopt;
}

double GreedyValue(const BoardView& board, BoardView::Move move) {
  const auto targets = OpenTargets(board);
  Grid grid(board);
  const auto [a, b] = move;
  const Seen& pieceA = grid.At(a % board.width, a / board.width);
  const Seen& pieceB = grid.At(b % board.width, b / board.width);
  // This has to come before the exchange: pieceA and pieceB refer to places in the grid, which
  // hold each other's piece afterwards. A combination is valued alone, without lines the swap
  // might also make.
  if (const double combo = ComboValue(pieceA, pieceB); combo > 0)
    return combo + GemsValue(grid, targets, a, b);
  grid.Exchange(a, b);
  // Both moved pieces may make a line, and the two values add up; the shared set keeps a cell in
  // both lines from earning its bonuses twice.
  std::set<int> cleared;
  double value = 0;
  for (int index : {a, b})
    value += LineValue(grid, index % board.width, index / board.width, cleared);
  return value + ClearedValue(board, grid, cleared, targets);
}

BoardView::Move ChooseMove(BotKind bot, const BoardView& board, std::mt19937_64& random) {
  // Without this check, pick(0) would wrap count - 1 round to the largest size.
  if (board.swaps.empty()) throw std::logic_error("the board offers no move");
  auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  // The greedy bot makes this draw too, although its first candidate replaces the result. Leaving
  // it out would shift the later draws and so change the game that a seed stands for.
  BoardView::Move move = board.swaps[pick(board.swaps.size())];
  if (bot == BotKind::Greedy) {
    // No move is worth less than zero, so the first candidate is always taken.
    double best = -1;
    // Counts the moves that share the best value. The nth of them replaces the one held with a
    // chance of 1/n, which makes them equally likely: of three, the second is kept with 1/2 * 2/3
    // = 1/3.
    int ties = 0;
    for (const auto& candidate : board.swaps) {
      const double value = GreedyValue(board, candidate);
      if (value > best) {
        best = value;
        move = candidate;
        ties = 1;
      } else if (value == best && pick(static_cast<std::size_t>(++ties)) == 0) {
        move = candidate;
      }
    }
  }
  // Either piece may be the one dragged.
  if (pick(2) == 1) std::swap(move[0], move[1]);
  return move;
}

}  // namespace Palvenor::App
