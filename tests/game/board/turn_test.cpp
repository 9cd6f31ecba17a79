// Match handling, explosions, hits and the turn loop on drawn boards.

#include <set>

#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace Mechanics = Common::Mechanics;
using Common::CandyColor;
using Common::ElementType;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// What the stub mechanic saw, shared with the test.
struct Seen {
  std::vector<int> elementHits;
  int collectableHits = 0;
  // Answer for every collectable. While it is true the tests expect hits to pass such items by;
  // once it is false a hit reaches DestroyCollectable.
  bool collectedAtBottom = true;
  // Answers of the turn-end checks still to give true; each check notes the conveyor flag.
  int moreTurns = 0;
  std::vector<bool> conveyorMovedAtCheck;
};

// Owns the poisoned-ice cells and every collectable; takes part in the turn-end check.
class StubMechanic final : public Mechanics::IGameMechanic,
                           public Mechanics::IElementGameMechanic,
                           public Mechanics::ICollectableGameMechanic,
                           public Mechanics::ICheckBeforeTurnEnd {
 public:
  explicit StubMechanic(std::shared_ptr<Seen> seen) : seen_(std::move(seen)) {}
  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const Common::SpecialBlock*) const override { return false; }
  // Claims a cell by its element type and, in the overload below, a piece by its component; both
  // take null and answer false for it.
  bool IsCurrentMechanic(const Common::LevelTile* cell) const override {
    return cell && cell->elementType == ElementType::PoisonedIce;
  }
  bool IsCurrentMechanic(const Common::Tile* tile) const override {
    return tile && tile->GetComponent<Common::Collectable>();
  }
  void Reset() override {}
  void DestroyElement(int idx, GameBoard&) override { seen_->elementHits.push_back(idx); }
  void CreateElement(GameBoard& board, const Common::LevelTile&, int) override {
    board.tileElements.emplace_back();
  }
  void DestroyCollectable(Common::Tile&, int, GameBoard&, Mechanics::PieceObject*, bool) override {
    ++seen_->collectableHits;
  }
  bool isCollectableByBottom() const override { return seen_->collectedAtBottom; }
  Engine::Task<bool> CheckBeforeTurnEnd(Mechanics::BoardRef board) override {
    seen_->conveyorMovedAtCheck.push_back(board->isTransporterProcessed);
    // Post-decrement compares the old value: with moreTurns at 1 the first check gives true and
    // leaves 0, the second gives false and leaves -1. The count keeps sinking, so set it afresh
    // before each turn.
    co_return seen_->moreTurns-- > 0;
  }

 private:
  std::shared_ptr<Seen> seen_;
};

class ScreenStub final : public Engine::Component, public Common::IBoardScreen {
  LUMI_COMPONENT(ScreenStub)
 public:
  Engine::Task<> CheckEndGame(int) override {
    ++endChecks;
    co_return;
  }
  Engine::Task<> OpenWinPopup() override { co_return; }
  bool IsBoosterMode() const override { return false; }
  void DisableBoosterMode() override {}
  Engine::Task<> OpenPopup(std::string name) override {
    opened.push_back(std::move(name));
    co_return;
  }
  int endChecks = 0;
  Strings opened;
};

class HudStub final : public Engine::Component, public Common::IBoardHud {
  LUMI_COMPONENT(HudStub)
 public:
  void SetLimitType(Common::LimitType) override {}
  void SetLimit(int) override {}
  void SetLevel(int) override {}
  void SetScore(int score) override { scores.push_back(score); }
  void SetGoals(const Common::Level&, bool) override {}
  void InitializeProgressBar(int, int, int) override {}
  void SetProgressBar(int) override {}
  void UpdateGoals(const Common::GameState&) override { ++goalUpdates; }
  Engine::GameObject* GoalGroup() override { return panel.TryGet(); }
  std::vector<int> scores;
  int goalUpdates = 0;
  Common::PieceRef panel;
};

constexpr int kScore = 10;

// Joins a drawn board to the stubs. Tests draw pieces with Build, change single cells with Clear
// and Place, start a turn on Board() and pass time through world, looking at the board either at
// once or after some frames.
class Turn : public ::testing::Test {
 protected:
  Turn()
      : world([seen = seen] {
          Common::MechanicList list;
          list.push_back(std::make_unique<StubMechanic>(seen));
          return list;
        }) {
    auto& engine = world.game.world;
    engine.RegisterTemplate("Test/Block", [](Engine::GameObject& root) {
      root.AddComponent<Common::SpecialBlock>().type = Common::SpecialBlockType::Marshmallow;
    });
    engine.RegisterTemplate("Test/Cherry", [](Engine::GameObject& root) {
      root.AddComponent<Common::Collectable>().type = Common::CollectableType::Cherry;
    });
    blocks = &MakePool("Test/Block");
    cherries = &MakePool("Test/Cherry");
    screen = &engine.CreateObject("Screen").AddComponent<ScreenStub>();
    hud = &engine.CreateObject("Hud").AddComponent<HudStub>();
    auto& panel = engine.CreateObject("GoalPanel");
    panel.GetTransform().SetPosition({0, 900});
    hud->panel = panel;
    auto& board = Board();
    board.gameScene = *screen;
    board.gameUi = *hud;
    board.gameConfig.defaultTileScore = kScore;
    // Waits in the tests count on these times: running 0.35 s outlasts one fall of 0.3 s, and 0.2
    // s covers the hold after a special piece. A change here means changing those waits.
    board.gameConfig.gravityFallSpeed = 0.3f;
    board.gameConfig.applyGravityDelay = 0.1f;
    board.gameConfig.gravityFallDelay = 0.2f;
    board.onSwapAvailablesChanged.Subscribe(nullptr,
                                            [this](const Common::HintGroups&) { ++published; });
  }

  GameBoard& Board() { return world.Board(); }
  Core::ObjectPool& MakePool(const char* templateName) {
    auto& pool = world.game.world.CreateObject(templateName).AddComponent<Core::ObjectPool>();
    pool.templateName = templateName;
    return pool;
  }
  // A failed ASSERT only leaves Build, so the calling test runs on. known is added to and not
  // cleared: after a second Build it also holds pieces of the first board, so a test that reads
  // Shape should build once.
  void Build(const Strings& rows, const Strings& elements = {}) {
    world.Build(rows, elements);
    ASSERT_EQ(world.Rows(), TextBoard::Normalized(rows)) << "the drawn board is played as drawn";
    for (const auto& piece : Board().tiles) known.insert(piece.TryGet());
  }
  // The cell must hold a pooled piece, as neither pointer is checked. The piece leaves known
  // before it goes back: if the pool hands the same object out as a refill, Shape then draws it as
  // new.
  void Clear(int x, int y) {
    Engine::GameObject* piece = Board().GetTile(x, y);
    known.erase(piece);
    piece->GetComponent<Core::PooledObject>()->pool->ReturnObject(*piece);
    Board().tiles[Board().CellIndex(x, y)] = nullptr;
  }
  // An old piece goes back to its pool before the new one takes the cell. Adding the new one to
  // known makes Shape draw it by its own token.
  Engine::GameObject& Place(Core::ObjectPool& pool, int x, int y) {
    if (Board().GetTile(x, y)) Clear(x, y);
    Engine::GameObject& piece = pool.GetObject();
    piece.GetTransform().SetPosition(Board().tilePositions[Board().CellIndex(x, y)]);
    Board().SetTile(&piece, x, y);
    known.insert(&piece);
    return piece;
  }
  Engine::GameObject* At(int x, int y) { return Board().GetTile(x, y); }
  // The board drawn, with "n" for every piece that came after it was built.
  Strings Shape() {
    Strings rows;
    const Strings drawn = world.Rows();
    for (int y = 0; y < Board().level.height; ++y) {
      std::istringstream tokens(drawn[y]);
      std::string row;
      for (int x = 0; x < Board().level.width; ++x) {
        std::string token;
        tokens >> token;
        if (At(x, y) && !known.contains(At(x, y))) token = "n";
        row += (x ? " " : "") + token;
      }
      rows.push_back(row);
    }
    return rows;
  }
  int CollectedCandies() {
    int sum = 0;
    for (const auto& [color, count] : Board().gameState.collectedCandies) sum += count;
    return sum;
  }
  // Ends the level, which stops a running turn where it waits.
  void EndTurn(Engine::Task<bool>& turn) {
    // Two frames let the waiting task notice the end and finish. Tests that stop turns inside a
    // loop call this before the next Build, so no older turn goes on moving pieces on the new
    // board.
    Board().EndLevelLifetime();
    world.Step(2);
    ASSERT_TRUE(turn.IsDone());
    EXPECT_FALSE(Board().isGravityInProgress);
  }

  // Declared before world because members are built in this order and the world's mechanic factory
  // copies this pointer.
  std::shared_ptr<Seen> seen = std::make_shared<Seen>();
  BoardWorld world;
  Core::ObjectPool* blocks = nullptr;
  Core::ObjectPool* cherries = nullptr;
  ScreenStub* screen = nullptr;
  HudStub* hud = nullptr;
  std::set<const Engine::GameObject*> known;
  int published = 0;
};

// The boards are drawn as they stand after the swap, so the fields a swap leaves behind are filled
// in by hand. Cells are {x, y} counted from the top left, and the expected board is the one before
// anything falls.
TEST_F(Turn, APlayerMatchMakesItsSpecialPieceInTheSwappedPiecesCell) {
  struct Case {
    const char* name;
    Strings board;
    Common::SwapDirection direction;
    Common::TileDef dragged;
    Common::TileDef other;
    Strings after;
  };
  using enum Common::SwapDirection;
  // In the first case the dragged red is in the line at {2, 0}, so that cell keeps R- and the
  // other three empty. In the third the dragged piece at {1, 1} is red while the line is green, so
  // the other piece's cell {1, 0} gets it.
  const Case cases[] = {
      {"four by a horizontal swap",
       {"R R R R", "G B G B", "B G B G"},
       Horizontal,
       {2, 0},
       {2, 1},
       {". . R- .", "G B G B", "B G B G"}},
      {"four by a vertical swap: the stripes follow the swap, not the line",
       {"R R R R", "G B G B", "B G B G"},
       Vertical,
       {2, 0},
       {2, 1},
       {". . R| .", "G B G B", "B G B G"}},
      {"the other piece made the line",
       {"G G G G", "B R B R", "R B R B"},
       Horizontal,
       {1, 1},
       {1, 0},
       {". G- . .", "B R B R", "R B R B"}},
      {"neither swapped piece is in the line",
       {"G G G G", "B R B R", "R B R B"},
       Horizontal,
       {0, 1},
       {0, 2},
       {". . . .", "B R B R", "R B R B"}},
      {"five in a line",
       {"R R R R R", "G B G B Y"},
       Horizontal,
       {3, 0},
       {3, 1},
       {". . . * .", "G B G B Y"}},
      {"an L of five",
       {"R G B Y", "R B G O", "R R R G"},
       Vertical,
       {0, 2},
       {0, 1},
       {". G B Y", ". B G O", "R+ . . G"}},
      {"three make nothing",
       {"R R R G", "G B G B"},
       Horizontal,
       {1, 0},
       {1, 1},
       {". . . G", "G B G B"}},
  };
  for (const auto& c : cases) {
    Build(c.board);
    auto& board = Board();
    board.swapDirection = c.direction;
    board.lastSelectedTile = At(c.dragged.x, c.dragged.y);
    board.lastSelectedTileX = c.dragged.x;
    board.lastSelectedTileY = c.dragged.y;
    board.lastSelectedCandyColor =
        At(c.dragged.x, c.dragged.y)->GetComponent<Common::Candy>()->color;
    board.lastOtherSelectedTile = At(c.other.x, c.other.y);
    board.lastOtherSelectedTileX = c.other.x;
    board.lastOtherSelectedTileY = c.other.y;
    board.lastOtherSelectedCandyColor =
        At(c.other.x, c.other.y)->GetComponent<Common::Candy>()->color;
    // No frame is run before the check: matching and clearing are done by the time the call
    // returns, and only the fall is still to come.
    auto turn = board.HandleMatches(true);
    EXPECT_EQ(world.Rows(), TextBoard::Normalized(c.after)) << c.name;
    EXPECT_TRUE(board.isGravityInProgress) << c.name << ": the turn loop runs on";
    EndTurn(turn);
  }
}

TEST_F(Turn, ACascadePutsItsSpecialPieceInTheRandomlyDrawnCellOfTheLine) {
  Build({"B B B B", "G R G R", "R G R G"});
  world.Reseed(11);
  // Draws the number HandleMatches will draw, then reseeds so that it comes up again. This holds
  // only while the cell choice is the first draw after the seed. A 2 would give ". . B- .".
  const int drawn = Engine::Rng().Range(0, 4);
  world.Reseed(11);
  auto turn = Board().HandleMatches(false);
  Strings top = {".", ".", ".", "."};
  top[drawn] = "B-";
  EXPECT_EQ(world.Rows()[0], top[0] + " " + top[1] + " " + top[2] + " " + top[3]);
  EndTurn(turn);
}

TEST_F(Turn, AChainOfBlastsClearsEveryPieceOnceAndScoresOnce) {
  // The wrapped gem's square reaches the striped gem, which fires its whole row; the colour bomb
  // in that row clears only itself.
  Build({"G B  Y  O", "B R+ G  P", "Y O  R- *", "O P  B  G"});
  hud->scores.clear();
  Board().ExplodeTile(At(1, 1), false);
  EXPECT_EQ(world.Rows(), TextBoard::Normalized({". . . O", ". . . P", ". . . .", "O P B G"}));
  // The square around {1, 1} covers x and y from 0 to 2: nine gems, with the striped one at {2, 2}
  // among them. Its row adds only the bomb at {3, 2}, so ten pieces score 100 and nine count by
  // colour.
  EXPECT_EQ(CollectedCandies(), 9) << "the colour bomb counts towards no colour";
  EXPECT_EQ(Board().gameState.score, 10 * kScore);
  EXPECT_EQ(hud->scores.size(), 1u) << "one score update for the whole chain";

  // A special gem removed on its own fires its blast and counts once.
  Build({"G R- B Y", "B G  Y O", "O O  P O"});
  hud->scores.clear();
  Board().ExplodeTileNonRecursive(At(1, 0));
  EXPECT_EQ(world.Rows(), TextBoard::Normalized({". . . .", "B G Y O", "O O P O"}));
  // Row 0 holds four gems, the striped one included. The count is 4 and not 13, so Build starts
  // the game state afresh.
  EXPECT_EQ(CollectedCandies(), 4);
  EXPECT_EQ(Board().gameState.score, 4 * kScore);
}

TEST_F(Turn, AStripedBlastReachesTheWholeRowBlocksIncluded) {
  Build({"G R- B Y O", "B G  Y O P", "P P  O P G"});
  Place(*blocks, 3, 0);
  Board().ExplodeTile(At(1, 0), true);
  EXPECT_EQ(world.Rows(), TextBoard::Normalized({". . . . .", "B G Y O P", "P P O P G"}));
  EXPECT_EQ(Board().gameState.collectedSpecialBlocks[Common::SpecialBlockType::Marshmallow], 1);
}

TEST_F(Turn, AHitOnPoisonedIceHitsTheIceAndLeavesThePiece) {
  Build({"R G R R", "G B G B"}, {". p . .", ". . . ."});
  // The p in the second drawing puts ice at {1, 0}, which is cell index 1. The pointer is kept to
  // show that the very same piece remains, not just an equal one.
  Engine::GameObject* onIce = At(1, 0);
  Board().ExplodeTile(onIce, false);
  EXPECT_EQ(At(1, 0), onIce);
  EXPECT_EQ(seen->elementHits, std::vector<int>{1});
  EXPECT_EQ(Board().gameState.score, 0);
}

TEST_F(Turn, PiecesFallThroughHolesToTheFirstBlockAndTheColumnsRefillFromTheTop) {
  Build({"R G B R", "Y O P R", "G B # G", "O Y G R"});
  Place(*blocks, 1, 1);
  // Column 0 drops three pieces by one row and takes one new. In column 1 the block holds, so the
  // two cells under it stay empty. In column 2 the gem at y 1 passes the hole at y 2 and lands at
  // y 3, the one above drops one row and a new one follows. Column 3 is full.
  for (const auto& [x, y] : {std::pair{0, 3}, {1, 2}, {1, 3}, {2, 3}}) Clear(x, y);
  Engine::GameObject* fallen = At(2, 1);
  EXPECT_TRUE(Board().ApplyGravityInternal());
  EXPECT_EQ(Shape(), Strings({"n G n R", "R X B R", "Y . # G", "G . P R"}))
      << "every piece is in its landing cell at once; under the block nothing comes";
  EXPECT_EQ(fallen->GetComponent<Common::Tile>()->y, 3) << "the cell moves with the list";
  EXPECT_NE(fallen->GetTransform().Position(), Board().tilePositions[Board().CellIndex(2, 3)]);
  world.Run(0.35);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if (At(x, y)) {
        const glm::vec2 at = At(x, y)->GetTransform().Position();
        const glm::vec2 cell = Board().tilePositions[Board().CellIndex(x, y)];
        EXPECT_NEAR(at.x, cell.x, 0.01f) << x << "," << y;
        EXPECT_NEAR(at.y, cell.y, 0.01f) << x << "," << y;
      }
  // The two cells under the block are still empty here, so an empty cell alone does not count as
  // work.
  EXPECT_FALSE(Board().ApplyGravityInternal()) << "a settled board refills nothing";
}

TEST_F(Turn, EachCascadeOfAMoveFallsFasterDownToAQuarterSecond) {
  Board().gameConfig.gravityFallSpeed = 0.35f;
  // Each step takes 0.05 s off: step 3 gives 0.35 - 2 * 0.05 = 0.25, and step 6 would come to 0.10
  // but is held at 0.25.
  const std::pair<int, float> steps[] = {{1, 0.35f}, {2, 0.30f}, {3, 0.25f}, {6, 0.25f}};
  for (const auto& [step, seconds] : steps) {
    Board().autoCombinationStep = step;
    EXPECT_FLOAT_EQ(Board().getGravityFallSpeed(), seconds) << step;
  }
}

TEST_F(Turn, AMoveRunsToRestUnlocksInputAndPublishesTheMovesLeft) {
  Build({"R G B Y O", "G B Y O R", "R R R G B", "Y O G B G", "B Y O G R"});
  Board().currentLimit = 5;
  auto turn = Board().HandleMatches(false);
  // The refills decide how many cascades follow; 8 s leaves room for several, and the checks below
  // ask only for what holds at rest.
  world.Run(8);
  ASSERT_TRUE(turn.IsDone());
  EXPECT_TRUE(turn.Result());
  auto& board = Board();
  EXPECT_FALSE(board.inputLocked);
  EXPECT_FALSE(board.isGravityInProgress);
  EXPECT_FALSE(board.isTransporterProcessed);
  EXPECT_TRUE(Common::SelectMatches(Common::GameBoardCells(board)).empty());
  for (int i = 0; i < static_cast<int>(board.tiles.size()); ++i) EXPECT_TRUE(board.tiles[i]) << i;
  EXPECT_GE(screen->endChecks, 1);
  EXPECT_GT(published, 0);
  Common::HintGroups groups;
  EXPECT_EQ(board.possibleSwaps.size(), board.DetectPossibleSwaps(groups).size());
}

TEST_F(Turn, ABoardWithNoMoveAtRestIsReshuffledBeforeInputIsUnlocked) {
  // One column can never line up three.
  world.Build({"R", "G", "B"});
  auto turn = Board().ApplyGravityAsync(0);
  world.Run(1);
  ASSERT_TRUE(turn.IsDone());
  EXPECT_EQ(screen->opened, Strings{"Popups/RegenLevelPopup"});
  EXPECT_FALSE(Board().inputLocked);
}

TEST_F(Turn, TheConveyorHasItsTurnOnceAMoveAndOnlyWhileMovesAreLeft) {
  for (const int limit : {5, 0}) {
    Build({"R G R R", "G B G B", "B R B G"});
    Board().currentLimit = limit;
    seen->conveyorMovedAtCheck.clear();
    // Answers true once, so the loop runs twice and checks twice, whatever the limit. The list is
    // cleared above because both rounds share it.
    seen->moreTurns = 1;
    auto turn = Board().ApplyGravityAsync(0);
    world.Run(2);
    ASSERT_TRUE(turn.IsDone());
    // A mechanic asked for a second loop: the conveyor is not asked again in it.
    EXPECT_EQ(seen->conveyorMovedAtCheck, std::vector<bool>(2, limit > 0)) << limit;
    EXPECT_FALSE(Board().isTransporterProcessed) << "the next move may move it again";
  }
}

TEST_F(Turn, ACollectableThatReachesTheBottomIsCollectedAndFliesToTheGoalPanel) {
  Build({"R G R R", "G B G B", "B R B G"});
  Engine::GameObject& bottom = Place(*cherries, 0, 2);
  // The cherry at {0, 2} is in the last row already; this one gets a block under it, so it cannot
  // move down.
  Engine::GameObject& held = Place(*cherries, 1, 1);
  Place(*blocks, 1, 2);
  Board().ExplodeTileNonRecursive(&held);
  Board().ExplodeTile(At(2, 1), false);
  EXPECT_EQ(At(1, 1), &held) << "hits leave items that are collected at the bottom alone";
  EXPECT_EQ(seen->collectableHits, 0);
  const int score = Board().gameState.score;

  EXPECT_TRUE(Board().CheckCollectables());
  EXPECT_EQ(At(0, 2), nullptr);
  EXPECT_EQ(At(1, 1), &held) << "a block below keeps it from the bottom";
  EXPECT_EQ(Board().gameState.collectedCollectables[Common::CollectableType::Cherry], 1);
  EXPECT_EQ(Board().gameState.score, score + kScore);
  // The piece leaves the board list at once, but its object lives on for the flight, which ends
  // between 0.5 and 1.1 s. The reference stays good because a pooled piece is switched off, not
  // destroyed.
  world.Run(0.5);
  EXPECT_TRUE(bottom.ActiveSelf()) << "still on its way";
  world.Run(0.6);
  EXPECT_FALSE(bottom.ActiveSelf()) << "back in its pool";
  EXPECT_FALSE(Board().CheckCollectables());

  // Items that are not collected at the bottom take hits like other pieces.
  seen->collectedAtBottom = false;
  Board().ExplodeTileNonRecursive(&held);
  EXPECT_EQ(seen->collectableHits, 1);
}

TEST_F(Turn, AFallingPieceIsWhereItLandsForHitsAndAPooledOneStaysWhereItIsPut) {
  Build({"R G R R", "B Y B Y", "O P O P"});
  Place(*blocks, 1, 2);
  Clear(0, 2);
  EXPECT_TRUE(Board().ApplyGravityInternal());
  // Still falling beside the block: its hit reaches the block.
  Engine::GameObject* falling = At(0, 2);
  // Read before the hit, which sends the gem back to the pool of its colour; the colour picks that
  // same pool again below.
  const CandyColor color = falling->GetComponent<Common::Candy>()->color;
  Board().ExplodeTile(falling, false);
  EXPECT_EQ(At(1, 2), nullptr) << "the block beside the landing cell was hit";
  EXPECT_EQ(Board().gameState.collectedSpecialBlocks[Common::SpecialBlockType::Marshmallow], 1);

  Engine::GameObject& reused = Board().tilePool->GetCandyPool(color)->GetObject();
  ASSERT_EQ(&reused, falling) << "the pool hands the same gem out again";
  reused.GetTransform().SetPosition({500, 500});
  // Longer than the 0.3 s fall that began before the gem went back. A fall left running would drag
  // it from {500, 500} to the old cell.
  world.Run(0.5);
  EXPECT_EQ(reused.GetTransform().Position(), glm::vec2(500, 500))
      << "its old fall no longer moves it";
}

TEST_F(Turn, ASpecialPieceInAMatchHoldsTheFallBack) {
  // gravityFallDelay is 0.2 s; a pass of plain matches lets the pieces fall at the next frame.
  const std::pair<Strings, bool> cases[] = {{{"R  R R G", "G B G B", "B G B G"}, false},
                                            {{"R- R R G", "G B G B", "B G B G"}, true}};
  for (const auto& [board, held] : cases) {
    Build(board);
    auto turn = Board().HandleMatches(false);
    // Two frames are far less than 0.2 s, so the top left cell tells the cases apart: already
    // refilled after a plain match, still empty when a striped gem took part. After 0.2 s more it
    // is filled in both.
    world.Step(2);
    EXPECT_EQ(At(0, 0) == nullptr, held) << board[0];
    world.Run(0.2);
    EXPECT_TRUE(At(0, 0)) << board[0];
    EndTurn(turn);
  }
}

TEST_F(Turn, DuringTheAwardingALoopOnlyFallsRefillsAndChecksTheEnd) {
  Build({"R R R G", "G B G B", "B G B G"});
  // Gives gravity something to do: column 3 drops by one and refills, while the three reds in row
  // 0 are left lined up.
  Clear(3, 2);
  Board().currentlyAwarding = true;
  Board().currentLimit = 3;
  auto turn = Board().ApplyGravityAsync(0);
  world.Run(1);
  ASSERT_TRUE(turn.IsDone());
  EXPECT_TRUE(At(3, 2)) << "refilled from the top";
  EXPECT_FALSE(Common::SelectMatches(Common::GameBoardCells(Board())).empty())
      << "no cascade is matched";
  EXPECT_EQ(screen->endChecks, 2);
  EXPECT_FALSE(Board().isTransporterProcessed);

  // Skipping the awarding cancels its loop where it waits.
  Engine::CancellationSource skip;
  // The wait of 0.5 s is still running when the token is cancelled at 0.1 s. The task then ends
  // without a fault, makes no further end check and does not reach the step that unlocks input.
  auto skipped = Board().ApplyGravityAsync(0.5f, skip.Token());
  world.Run(0.1);
  skip.Cancel();
  world.Step(2);
  ASSERT_TRUE(skipped.IsDone());
  EXPECT_FALSE(skipped.IsFaulted());
  EXPECT_FALSE(Board().isGravityInProgress);
  EXPECT_TRUE(Board().inputLocked) << "the level has ended by then";
  EXPECT_EQ(screen->endChecks, 2);
}

TEST_F(Turn, AGemGeneratorFillsTheCellsThatGravityCannotReach) {
  Build({"R G R R", "G B G B", "B R B G"});
  // The generator takes the top cell of column 1, so no gem can drop in from above and the two
  // cells cleared below are left for it to fill.
  Place(*Board().tilePool->GetSpecialBlockPool(Common::SpecialBlockType::GemGenerator).TryGet(), 1,
        0);
  Clear(1, 1);
  Clear(1, 2);
  auto fill = Board().FillEmptyTiles();
  world.Run(0.2);
  // Here the cells stay null while the gems travel, unlike ApplyGravityInternal, which writes the
  // landing cells at once.
  EXPECT_FALSE(At(1, 1)) << "the gems are still on their way";
  world.Run(0.2);
  ASSERT_TRUE(fill.IsDone());
  EXPECT_TRUE(fill.Result());
  EXPECT_EQ(Shape(), Strings({"R X R R", "G n G B", "B n B G"}));

  auto nothing = Board().FillEmptyTiles();
  world.Run(0.1);
  ASSERT_TRUE(nothing.IsDone());
  EXPECT_FALSE(nothing.Result()) << "a full board needs nothing";
}

}  // namespace
}  // namespace Palvenor::Game::Testing
