// The board in motion, in the real game on the headless driver: new gems enter a column that
// starts below a hole at that column's top cell and never show above it, a stripe's beam lies on
// the cells of its line while gems still fall into them, and a colour bomb set
// off with a gem, a striped gem or a wrapped gem runs a ray to every gem it takes and, pictured
// frame by frame, lights no more than a small part of the board at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "../platform/test_support.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/color_bomb_rays.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/core/state_manager.hpp"
#include "game/model/level_tiles.hpp"
#include "game/play/game_scene.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Game::Common::GameBoard;

// A player past the menus' tutorials, on the small phone screen.
App::DriverOptions PlayerAt(const fs::path& folder, int level, std::vector<fs::path> resources) {
  Json store{{"next_level", level}, {"AgreeWithPrivacyPolicy", 1}};
  for (const char* key : {"Bonuses_Tutorial_Completed", "WinStreak_Tutorial_Completed",
                          "SeasonPass_Tutorial_Completed", "RewardedAdTutorial_has_not_booster",
                          "RewardedAdTutorial_on_start_after"})
    store[key] = 1;
  const fs::path save = folder / "save.json";
  std::ofstream(save) << store.dump();
  App::DriverOptions options;
  options.seed = 5;
  options.saveFile = save;
  options.size = {540, 960};
  options.resourceFolders = std::move(resources);
  return options;
}

Json Answer(App::HeadlessGame& game) {
  return Json::parse(game.Execute("wait 0"));
}

bool Ready(const Json& answer) {
  return !answer["board"].is_null() && answer["board"]["ready"].get<bool>();
}

// Opens the level's play screen as the map does and waits until its board takes moves.
Json StartLevel(App::HeadlessGame& game, int level) {
  game.Wait(1);
  Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = level;
  Game::StateManager::Instance->ChangeState(Game::StateManager::kGameplay).Forget();
  Json answer = Answer(game);
  for (double t = 0; t < 15 && !(Ready(answer) && answer["popups"].empty()); t += 0.1) {
    game.Wait(0.1);
    answer = Answer(game);
  }
  EXPECT_TRUE(Ready(answer)) << "level " << level << " never took a move";
  return answer;
}

Platform::SurfaceHandle Picture(App::HeadlessGame& game, const fs::path& file) {
  EXPECT_TRUE(game.Shot(file.string()));
  return Platform::Testing::LoadPng(file.string());
}

void Drag(App::HeadlessGame& game, const Json& from, const Json& to) {
  game.Drag(from["x"].get<float>(), from["y"].get<float>(), to["x"].get<float>(),
            to["y"].get<float>());
}

// Pixels of the screen, right and bottom edges left out.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The cells that a swap of plain gems lines up, three or more in a row or a column through
// either swapped cell.
std::set<int> LinedUpBy(const Json& board, int a, int b) {
  const int width = board["width"], height = board["height"];
  std::vector<std::string> names;
  for (const auto& cell : board["cells"])
    names.push_back(cell["piece"].is_string() ? cell["piece"].get<std::string>() : "");
  std::swap(names[a], names[b]);
  std::set<int> lined;
  for (const int moved : {a, b}) {
    const int x = moved % width, y = moved / width;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
      std::vector<int> run{moved};
      for (const int way : {-1, 1})
        for (int step = 1;; ++step) {
          const int cx = x + way * dx * step, cy = y + way * dy * step;
          if (cx < 0 || cy < 0 || cx >= width || cy >= height) break;
          if (names[cy * width + cx] != names[moved]) break;
          run.push_back(cy * width + cx);
        }
      if (run.size() >= 3 && !names[moved].empty()) lined.insert(run.begin(), run.end());
    }
  }
  return lined;
}

// A column whose first cell lies below the board's top row: the screen above that cell, where
// no gem may show.
struct Notch {
  int column = 0;
  int firstRow = 0;
  Box above;
};

std::vector<Notch> NotchesOf(const GameBoard& board, const Json& view) {
  const auto& cells = view["cells"];
  const int width = view["width"], height = view["height"];
  const int step = cells[1]["x"].get<int>() - cells[0]["x"].get<int>();
  // A pixel or two of the cell's edge may be drawn either side of the clip.
  constexpr int kEdge = 2;
  std::vector<Notch> notches;
  for (int x = 0; x < width; ++x) {
    int first = 0;
    while (first < height &&
           dynamic_cast<const Game::Common::HoleTile*>(board.level.TileAt(x, first)))
      ++first;
    if (first == 0 || first == height) continue;
    const int centreX = cells[x]["x"].get<int>();
    const int top = cells[x]["y"].get<int>() - step / 2;
    const int edge = cells[first * width + x]["y"].get<int>() - step / 2;
    notches.push_back(
        {x, first, {centreX - step / 2 + kEdge, top, centreX + step / 2 - kEdge, edge - kEdge}});
  }
  return notches;
}

int ChangedPixels(SDL_Surface* now, SDL_Surface* before, const Box& box) {
  constexpr int kChange = 40;
  int changed = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x)
      if (!Platform::Testing::Close(Platform::Testing::PixelAt(now, x, y),
                                    Platform::Testing::PixelAt(before, x, y), kChange))
        ++changed;
  return changed;
}

TEST(BoardMotion, NewGemsEnterAColumnBelowAHoleAtItsFirstCellAndNeverShowAboveIt) {
  Engine::Testing::TempFolder folder;
  App::HeadlessGame game(PlayerAt(folder.Path(), 2, {LUMIRADEL_RESOURCES_DIR}));
  const Json start = StartLevel(game, 2);
  auto* board = game.GetWorld().FindObjectOfType<GameBoard>();
  ASSERT_TRUE(board);
  const Json& view = start["board"];
  const std::vector<Notch> notches = NotchesOf(*board, view);
  ASSERT_FALSE(notches.empty()) << "level 2's corners are cut away";

  // A swap that lines up gems in a notched column, so that the column is refilled.
  const int width = view["width"];
  auto notched = [&](int cell) {
    return std::ranges::any_of(notches, [&](const Notch& n) { return n.column == cell % width; });
  };
  const Json* move = nullptr;
  for (const auto& swap : view["swaps"])
    if (std::ranges::any_of(LinedUpBy(view, swap[0], swap[1]), notched)) {
      move = &swap;
      break;
    }
  ASSERT_TRUE(move) << "no move of level 2 clears a gem in a notched column";

  // Effects fly where they like; the pictures count the pieces alone.
  game.GetWorld().GetSystem<Engine::RenderSystem>()->SetLayerClip(Game::Common::kEffectsLayer,
                                                                  Engine::LayerClip{});
  const auto rest = Picture(game, folder / "rest.png");
  ASSERT_TRUE(rest);
  Drag(game, view["cells"][(*move)[0].get<int>()], view["cells"][(*move)[1].get<int>()]);

  bool entered = false;
  std::vector<int> worst(notches.size(), 0);
  for (int frame = 0; frame < 180 && !(frame > 30 && Ready(Answer(game))); ++frame) {
    game.Frame();
    const auto now = Picture(game, folder / "frame.png");
    ASSERT_TRUE(now);
    for (std::size_t i = 0; i < notches.size(); ++i) {
      const Notch& notch = notches[i];
      worst[i] = std::max(worst[i], ChangedPixels(now.get(), rest.get(), notch.above));
      // The refill passes here: a new gem above its column's first cell, hidden.
      const glm::vec2 first = board->tilePositions[board->CellIndex(notch.column, notch.firstRow)];
      for (int y = notch.firstRow; y < board->level.height; ++y)
        if (auto* piece = board->GetTile(notch.column, y))
          entered = entered || piece->GetTransform().Position().y > first.y + 1;
    }
  }
  for (std::size_t i = 0; i < notches.size(); ++i)
    EXPECT_EQ(worst[i], 0) << "a gem showed above column " << notches[i].column
                           << "'s first cell, in row " << notches[i].firstRow;
  EXPECT_TRUE(entered) << "no new gem came down a notched column";
}

// A striped gem set off in a cascade, while its column's new gem still comes in from above the
// notch: the beam lies on the cells of the column, each piece of it on its cell, and never out
// over the sky or the frame where that gem's picture is on its way in.
TEST(BoardMotion, AStripesBeamLiesOnTheCellsOfItsLineWhilePiecesFallIntoThem) {
  constexpr int kSwapFrom = 4 * 9 + 2, kSwapTo = 5 * 9 + 2;  // row 4's blue gem, the green below
  constexpr float kOnCell = 0.05f;                           // world units
  Engine::Testing::TempFolder folder;
  App::HeadlessGame game(
      PlayerAt(folder.Path(), 2, {LUMIRADEL_MOTION_LEVELS_DIR, LUMIRADEL_RESOURCES_DIR}));
  const Json view = StartLevel(game, 2)["board"];
  auto* board = game.GetWorld().FindObjectOfType<GameBoard>();
  ASSERT_TRUE(board);
  ASSERT_EQ(view["cells"][5 * 9 + 1]["piece"], "RedCandyVerticalStriped");
  std::vector<glm::vec2> cells;
  for (int y = 0; y < board->level.height; ++y)
    for (int x = 0; x < board->level.width; ++x)
      if (!dynamic_cast<const Game::Common::HoleTile*>(board->level.TileAt(x, y)))
        cells.push_back(board->tilePositions[board->CellIndex(x, y)]);
  const glm::vec2 topCell = board->tilePositions[board->CellIndex(1, 1)];
  const float topOfColumn = topCell.y;

  Drag(game, view["cells"][kSwapFrom], view["cells"][kSwapTo]);
  // Column 1's first cell lies below the notch; its new gem comes down to it from above the board.
  auto newGemAboveTheNotch = [&] {
    const auto* piece = board->GetTile(1, 1);
    return piece && piece->GetTransform().Position().y > topOfColumn + board->tileH / 2;
  };
  bool wasAbove = false;
  bool aboveAsItFired = false;
  std::set<std::pair<float, float>> firstBeams;
  for (int frame = 0; frame < 120 && !(frame > 30 && Ready(Answer(game))); ++frame) {
    game.Frame();
    std::set<std::pair<float, float>> beams;
    for (const auto* picture : game.GetWorld().FindObjectsOfType<Engine::SpriteRenderer>()) {
      if (!picture->SpriteName().starts_with("Fx/Beam") ||
          !picture->GetGameObject().ActiveInHierarchy())
        continue;
      const glm::vec2 at = picture->GetTransform().Position();
      beams.insert({at.x, at.y});
      EXPECT_TRUE(std::ranges::any_of(
          cells, [&](glm::vec2 cell) { return glm::distance(cell, at) < kOnCell; }))
          << "frame " << frame << ": a beam at " << at.x << ", " << at.y << " off the cells";
    }
    if (firstBeams.empty() && !beams.empty()) {
      firstBeams = beams;
      aboveAsItFired = wasAbove;
    }
    wasAbove = newGemAboveTheNotch();
  }
  // The two red gems of the match went before the stripe; the column's other five cells hold a
  // piece each.
  EXPECT_EQ(firstBeams.size(), 5u) << "a beam on each piece of column 1";
  for (const auto& [x, y] : firstBeams) EXPECT_FLOAT_EQ(x, topCell.x) << "a beam off column 1";
  EXPECT_TRUE(aboveAsItFired) << "column 1's new gem was above the board as the stripe fired";
}

// The light on the board, read from the pixels of its cells: the share of near-white pixels and
// the mean relative luminance.
struct Light {
  double white = 0;
  double luminance = 0;
};

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Light LightOn(SDL_Surface* picture, const Box& box) {
  constexpr int kNearWhite = 220;  // in every channel
  constexpr int kStride = 2;
  int pixels = 0, white = 0;
  double luminance = 0;
  for (int y = box.top; y < box.bottom; y += kStride)
    for (int x = box.left; x < box.right; x += kStride) {
      const Engine::Rgba8 c = Platform::Testing::PixelAt(picture, x, y);
      ++pixels;
      if (std::min({c.r, c.g, c.b}) >= kNearWhite) ++white;
      luminance += 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
    }
  return {static_cast<double>(white) / pixels, luminance / pixels};
}

Box BoardBox(const Json& view) {
  const auto& cells = view["cells"];
  const int step = cells[1]["x"].get<int>() - cells[0]["x"].get<int>();
  const Json& last = cells[cells.size() - 1];
  return {cells[0]["x"].get<int>() - step / 2, cells[0]["y"].get<int>() - step / 2,
          last["x"].get<int>() + step / 2, last["y"].get<int>() + step / 2};
}

struct BombRow {
  const char* with;
  int bomb, other;  // cells of the board in the motion levels' level 3
};

void PrintTo(const BombRow& row, std::ostream* out) {
  *out << "a colour bomb with " << row.with;
}

class ColorBombMotion : public ::testing::TestWithParam<BombRow> {};

// A colour bomb's combination lights the board in the frames it plays, never all of it at once:
// near-white is kept to a small share of the board, and the board as a whole grows no brighter
// than a flash would need to be seen as one.
TEST_P(ColorBombMotion, KeepsTheBoardFromWhitingOut) {
  constexpr double kMostWhite = 0.1;
  constexpr double kMostBrighter = 0.12;
  const BombRow row = GetParam();
  Engine::Testing::TempFolder folder;
  App::HeadlessGame game(
      PlayerAt(folder.Path(), 3, {LUMIRADEL_MOTION_LEVELS_DIR, LUMIRADEL_RESOURCES_DIR}));
  const Json view = StartLevel(game, 3)["board"];
  const auto& cells = view["cells"];
  ASSERT_EQ(cells[row.bomb]["piece"], "ColorBomb");
  const Box box = BoardBox(view);
  const auto rest = Picture(game, folder / "rest.png");
  ASSERT_TRUE(rest);
  const Light atRest = LightOn(rest.get(), box);

  Drag(game, cells[row.bomb], cells[row.other]);
  Light most;
  int frames = 0;
  for (; frames < 180 && !(frames > 30 && Ready(Answer(game))); ++frames) {
    game.Frame();
    const auto now = Picture(game, folder / "frame.png");
    ASSERT_TRUE(now);
    const Light light = LightOn(now.get(), box);
    most.white = std::max(most.white, light.white);
    most.luminance = std::max(most.luminance, light.luminance);
  }
  EXPECT_GT(frames, 30) << "the combination played";
  EXPECT_LE(most.white, kMostWhite) << row.with << ": near-white share of the board";
  EXPECT_LE(most.luminance - atRest.luminance, kMostBrighter)
      << row.with << ": the board's mean luminance rose from " << atRest.luminance;
}

// The bomb's reach, seen: a moment after the gems of the colour go, a ray has run from the bomb
// to each of them and its head stands where the gem was.
TEST_P(ColorBombMotion, RunsARayFromTheBombToEveryGemItTakes) {
  // The farthest head of a board arrives within this many frames.
  constexpr int kRunFrames = 10;
  constexpr float kNear = 2;  // world units
  const BombRow row = GetParam();
  Engine::Testing::TempFolder folder;
  App::HeadlessGame game(
      PlayerAt(folder.Path(), 3, {LUMIRADEL_MOTION_LEVELS_DIR, LUMIRADEL_RESOURCES_DIR}));
  const Json view = StartLevel(game, 3)["board"];
  auto* board = game.GetWorld().FindObjectOfType<GameBoard>();
  ASSERT_TRUE(board);
  std::vector<glm::vec2> taken;
  for (const auto& piece : board->tiles)
    if (const auto* candy = piece ? piece->GetComponent<Game::Common::Candy>() : nullptr;
        candy && candy->color == Game::Common::CandyColor::Red)
      taken.push_back(piece->GetTransform().Position());
  ASSERT_GE(taken.size(), 4u);
  // The bomb is dragged onto the gem's cell and goes off there; the gem takes the bomb's cell.
  const glm::vec2 bomb = board->tilePositions[static_cast<std::size_t>(row.other)];
  std::ranges::replace(taken, bomb, board->tilePositions[static_cast<std::size_t>(row.bomb)]);

  Drag(game, view["cells"][row.bomb], view["cells"][row.other]);
  auto heads = [&] {
    std::vector<const Engine::GameObject*> found;
    for (const auto* rays : game.GetWorld().FindObjectsOfType<Game::Common::ColorBombRays>())
      for (const auto& child : rays->GetGameObject().Children())
        if (child->ActiveInHierarchy() && child->Name().starts_with("Head"))
          found.push_back(child.get());
    return found;
  };
  for (int frame = 0; frame < 60 && heads().empty(); ++frame) game.Frame();
  for (int frame = 0; frame < kRunFrames; ++frame) game.Frame();

  const auto reached = heads();
  for (const glm::vec2 gem : taken)
    EXPECT_TRUE(std::ranges::any_of(reached,
                                    [&](const Engine::GameObject* head) {
                                      return glm::distance(head->GetTransform().Position(), gem) <
                                             kNear;
                                    }))
        << row.with << ": no ray reached the gem at " << gem.x << ", " << gem.y;
  for (const auto* rays : game.GetWorld().FindObjectsOfType<Game::Common::ColorBombRays>())
    for (const auto& child : rays->GetGameObject().Children())
      if (child->ActiveInHierarchy() && child->Name().starts_with("Ray"))
        EXPECT_LT(glm::distance(child->GetTransform().Position(), bomb), kNear)
            << row.with << ": a ray starts away from the bomb";
  EXPECT_EQ(reached.size(), taken.size()) << row.with << ": one ray for each gem";
}

INSTANTIATE_TEST_SUITE_P(BoardMotion, ColorBombMotion,
                         ::testing::Values(BombRow{"a gem", 29, 30},
                                           BombRow{"a striped gem", 32, 33},
                                           BombRow{"a wrapped gem", 56, 57}),
                         [](const auto& info) {
                           std::string name = info.param.with;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace Palvenor::Testing
