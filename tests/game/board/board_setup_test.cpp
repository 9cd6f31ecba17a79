#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::CandyColor;
using Common::CollectableType;
using Common::GameBoard;

const std::vector<std::string> kRandomNine(9, ". . . . . . . . .");

TEST(BoardSetUp, ARandomBoardOpensWithoutAMatchInTheSeedsOrder) {
  BoardWorld world;
  world.Reseed(42);
  world.Build(kRandomNine);
  EXPECT_TRUE(Common::SelectMatches(Common::GameBoardCells(world.Board())).empty());
  // One seed, one board: the draws are made cell by cell, rows from the top.
  EXPECT_EQ(world.Rows(), std::vector<std::string>({
                              "P G R P O G G P P",
                              "B G P G B P G P Y",
                              "P R B R Y P B G R",
                              "P O R P R G O G O",
                              "B G O P G O R R G",
                              "R P R Y Y B O R Y",
                              "P O O R B O P O O",
                              "P P Y B P O P B R",
                              "R R Y O G P B Y Y",
                          }));
}

TEST(BoardSetUp, AnOpeningRandomGemDrawsItsChanceBeforeItsColour) {
  // The chance is drawn even where nothing can come of it, so it moves every later draw.
  constexpr std::uint64_t kSeed = 9;
  const std::vector<CandyColor> colors = {CandyColor::Red, CandyColor::Green, CandyColor::Blue};
  Engine::Random expected(kSeed);
  expected.Range(0, 100);
  const CandyColor color = colors[expected.Range(0, 3)];

  BoardWorld world;
  world.Reseed(kSeed);
  // The striped pair past the hole keeps the board from a reshuffle and sees no line.
  world.Build({". # R- R|"}, {}, colors);
  EXPECT_EQ(world.Board().GetTile(0, 0)->GetComponent<Common::Candy>()->color, color);
}

TEST(BoardSetUp, RandomGemsSeeTheFixedPiecesOnEitherSide) {
  struct Case {
    std::vector<std::string> level;
    int x, y;  // the random cell
  };
  const Case cases[] = {
      // The striped pairs behind the holes keep each board from a reshuffle.
      {{"R R .", "# # #", "B- B| #"}, 2, 0},
      {{". R R", "# # #", "B- B| #"}, 0, 0},
      {{"R . R", "# # #", "B- B| #"}, 1, 0},
      {{"R # B-", "R # B|", ". # #"}, 0, 2},
      {{". # B-", "R # B|", "R # #"}, 0, 0},
      {{"R # B-", ". # B|", "R # #"}, 0, 1},
      // A striped gem is a gem of its colour too.
      {{"R- R| ."}, 2, 0},
  };
  BoardWorld world;
  for (const auto& c : cases) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      world.Reseed(seed);
      world.Build(c.level, {}, {CandyColor::Red, CandyColor::Green});
      const auto* gem = world.Board().GetTile(c.x, c.y)->GetComponent<Common::Candy>();
      ASSERT_EQ(gem->color, CandyColor::Green) << c.level[0] << " seed " << seed;
    }
  }
}

TEST(BoardSetUp, AColourThatEveryPairRulesOutIsAllowedAgain) {
  // Red is ruled out by the row, Green by the column: the draw falls back on both.
  BoardWorld world;
  world.Build({"# G #", "R . R", "# G #"}, {}, {CandyColor::Red, CandyColor::Green});
  EXPECT_NE(world.Board().GetTile(1, 1), nullptr);
}

TEST(BoardSetUp, LevelPiecesHolesAndEmptyCellsAreLaidOutAndEveryCellGetsItsBackground) {
  BoardWorld world;
  auto level = LevelFromText({"R- B| G+", "*  #  .", "Yb .  #"});
  level.tiles[5] = std::make_unique<Common::EmptyTile>();
  level.tiles[7] = nullptr;  // a cell with nothing given
  world.Build(std::move(level));
  GameBoard& board = world.Board();
  EXPECT_EQ(world.Rows(), std::vector<std::string>({"R- B| G+", "* # .", "Yb . #"}));

  // Cell centres are a cell apart around the board's centre.
  ASSERT_EQ(board.tilePositions.size(), 9u);
  const glm::vec2 centre = board.boardCenter->GetTransform().Position();
  EXPECT_EQ(board.tilePositions[4], centre);
  EXPECT_EQ(board.tilePositions[0], (centre + glm::vec2{-board.tileW, board.tileH}));
  EXPECT_FLOAT_EQ(board.tileW, Common::kCellSize);
  for (int i = 0; i < 9; ++i)
    if (auto* piece = board.tiles[i].TryGet())
      EXPECT_EQ(piece->GetTransform().Position(), board.tilePositions[i]);

  // Holes get no cell and no frame; the others alternate dark and light from a dark corner.
  std::vector<std::string> cells;
  int frames = 0;
  for (auto& object : board.tilePool->darkBgTilePool->GetGameObject().Children())
    if (object->ActiveSelf()) cells.push_back("dark");
  for (auto& object : board.tilePool->lightBgTilePool->GetGameObject().Children())
    if (object->ActiveSelf()) cells.push_back("light");
  for (auto& object : board.tilePool->framePool->GetGameObject().Children())
    frames += object->ActiveSelf();
  EXPECT_EQ(std::count(cells.begin(), cells.end(), "dark"), 3) << "(0,0) (2,0) (0,2)";
  EXPECT_EQ(std::count(cells.begin(), cells.end(), "light"), 4) << "(1,0) (0,1) (2,1) (1,2)";
  EXPECT_EQ(frames, 7);
  EXPECT_NE(dynamic_cast<const Common::EmptyTile*>(board.level.TileAt(1, 2)), nullptr)
      << "a cell with nothing given becomes an empty cell";
}

// A level of random gems with collect goals of the given kinds and amounts, and the given
// collectables placed in its first cells.
Common::Level CollectLevel(const std::vector<std::pair<CollectableType, int>>& goals,
                           const std::vector<CollectableType>& placed = {}) {
  auto level = LevelFromText(kRandomNine);
  for (const auto& [kind, amount] : goals) {
    auto goal = std::make_unique<Common::CollectCollectableGoal>();
    goal->collectableType = kind;
    goal->amount = amount;
    level.goals.push_back(std::move(goal));
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    auto cell = std::make_unique<Common::CollectableTile>();
    cell->type = placed[i];
    level.tiles[i] = std::move(cell);
  }
  return level;
}

TEST(BoardSetUp, RefillsMayBringWhatTheCollectGoalsAskForLessWhatTheLevelPlaces) {
  using enum CollectableType;
  struct Case {
    const char* name;
    Common::Level level;
    std::vector<CollectableType> eligible;
  };
  auto flagged = [](Common::Level level, bool Common::Level::*flag) {
    level.*flag = true;
    return level;
  };
  Case cases[] = {
      {"a placed cherry is one fewer to bring",
       CollectLevel({{Cherry, 3}}, {Cherry}),
       {Cherry, Cherry}},
      {"a placed piece takes an entry of its own kind, not the first one",
       CollectLevel({{Cherry, 2}, {Watermelon, 1}}, {Watermelon}),
       {Cherry, Cherry}},
      {"a placed layer takes an entry of its family",
       CollectLevel({{Ball, 1}, {MultilayerCollectableLayer1, 1}}, {MultilayerCollectableLayer2}),
       {Ball}},
      {"cherries may be stopped",
       flagged(CollectLevel({{Cherry, 3}}), &Common::Level::stopDropCherryCollectable),
       {}},
      {"the new layered collectable drops whole when the level lets it",
       flagged(CollectLevel({{NewMultilayerCollectableLayer1, 2}}),
               &Common::Level::dropNewMultilayerCollectable),
       {NewMultilayerCollectableLayer3, NewMultilayerCollectableLayer3}},
      {"and not at all when it does not", CollectLevel({{NewMultilayerCollectableLayer1, 2}}), {}},
      {"the dropping layered collectable stays, placed or not",
       flagged(CollectLevel({}, {MultilayerCollectableWithDropLayer3}),
               &Common::Level::dropMultilayerCollectable),
       {MultilayerCollectableWithDropLayer3}},
      {"water lilies never drop", CollectLevel({{MovableWaterlilly, 2}, {Ball, 1}}), {Ball}},
      // Such a goal counts its cells; the file asks the refills for nothing.
      {"an amount of 0 or below brings none", CollectLevel({{Ball, 0}, {Watermelon, -1}}), {}},
  };
  BoardWorld world;
  for (auto& c : cases) {
    world.Build(std::move(c.level));
    EXPECT_EQ(world.Board().eligibleCollectables, c.eligible) << c.name;
  }
}

TEST(BoardSetUp, OnlyARuntimePieceCanBeACollectableOrABombGemByTheLevelsChances) {
  using enum CollectableType;
  BoardWorld world;
  auto level = CollectLevel({{Ball, 2}});
  level.collectableChance = 100;
  level.bombGemChance = 100;
  world.Build(std::move(level));
  GameBoard& board = world.Board();
  auto kindOf = [&](bool runtime, bool cannotBeCollectable) -> std::string {
    Engine::GameObject* piece = board.CreateTile(4, 4, runtime, cannotBeCollectable);
    if (const auto* item = piece->GetComponent<Common::Collectable>())
      return std::string(Engine::EnumName(item->type));
    if (const auto* gem = piece->GetComponent<Common::BombGem>())
      return "bomb gem at " + std::to_string(gem->_timerValue);
    return piece->GetComponent<Common::Candy>() ? "gem" : "other";
  };
  EXPECT_EQ(kindOf(false, false), "gem");
  EXPECT_EQ(kindOf(true, true), "bomb gem at 7");
  // Each collectable brought is one fewer to bring; then the chance of a bomb gem is drawn.
  EXPECT_EQ(kindOf(true, false), "Ball");
  EXPECT_EQ(kindOf(true, false), "Ball");
  EXPECT_TRUE(board.eligibleCollectables.empty());
  EXPECT_EQ(kindOf(true, false), "bomb gem at 7");
}

// A chance of c percent fires on the draws 0 to c, so 1 fires twice in a hundred and 0 never.
TEST(BoardSetUp, ARefillChanceOfZeroNeverFires) {
  using enum CollectableType;
  constexpr int kDraws = 2000;
  BoardWorld world;
  for (const int chance : {0, 1}) {
    SCOPED_TRACE(chance);
    auto level = CollectLevel({{Ball, kDraws}});
    level.collectableChance = chance;
    level.bombGemChance = chance;
    world.Build(std::move(level));
    GameBoard& board = world.Board();
    int balls = 0;
    int bombs = 0;
    for (int i = 0; i < kDraws; ++i) {
      Engine::GameObject* piece = board.CreateTile(4, 4, true, false);
      balls += piece->GetComponent<Common::Collectable>() != nullptr;
      bombs += piece->GetComponent<Common::BombGem>() != nullptr;
      GameBoard::ReturnToPool(*piece);
    }
    if (chance == 0) {
      EXPECT_EQ(balls, 0);
      EXPECT_EQ(bombs, 0);
    } else {
      // About forty of each, the bomb gems drawn only where no collectable came.
      EXPECT_GT(balls, 15);
      EXPECT_LT(balls, 80);
      EXPECT_GT(bombs, 15);
      EXPECT_LT(bombs, 80);
    }
  }
}

TEST(BoardSetUp, ABombGemOfTheLevelStartsAtSevenInBlack) {
  BoardWorld world;
  // The striped pair keeps the board, bomb gem and all, from a reshuffle.
  world.Build({"Rb # B- B|"});
  auto* gem = world.Board().GetTile(0, 0)->GetComponent<Common::BombGem>();
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->_timerValue, Common::BombGem::kStartTimer);
  EXPECT_EQ(gem->_bombTimerText->GetText(), "7");
  EXPECT_EQ(gem->_bombTimerText->color, (Engine::Color{0, 0, 0, 1}));
}

TEST(BoardSetUp, ConveyorCellsLieUnderThePiecesAndOtherCellsHaveNoElement) {
  BoardWorld world;
  world.Build({". . .", ". . ."}, {"> > .", "< . ."});
  GameBoard& board = world.Board();
  ASSERT_EQ(board.tileElements.size(), 6u);
  for (int i : {0, 1, 3}) {
    auto* belt = board.tileElements[i].TryGet();
    ASSERT_NE(belt, nullptr) << i;
    const auto pictures = belt->GetComponentsInChildren<Engine::SpriteRenderer>();
    ASSERT_FALSE(pictures.empty()) << i;
    for (const auto* picture : pictures) EXPECT_LT(picture->SortingOrder(), 0) << i;
    EXPECT_EQ(belt->GetTransform().Position(), board.tilePositions[i]);
  }
  EXPECT_EQ(board.GetTileElement(2, 0), nullptr);
  EXPECT_EQ(board.GetTileElement(0, 1), board.tileElements[3].TryGet());
  EXPECT_EQ(board.GetTile(-1, 0), nullptr);
  EXPECT_EQ(board.GetTile(3, 0), nullptr);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
