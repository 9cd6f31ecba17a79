/*
 * Checks blocks whose fate depends on their neighbours: connected obstacles that leave as a fully
 * lit group, linked obstacles that go together with their last-layer member, and key paths that
 * open from the free end. Boards are drawn as letters, and Blocks reads them back in the same
 * letters, so a case is a picture before and after. Hit acts at once, whereas the removal of lit
 * groups waits for CheckBeforeTurnEnd and the unlocking of a path for AfterFall. Tests must
 * therefore call these phases in the order the board would.
 */
#include <gtest/gtest.h>

#include <map>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/key_path_block.hpp"
#include "game/board/pieces/linked_obs.hpp"
#include "game/board/pieces/linked_templates.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/mechanics/linked/linked_groups.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace M = Assets::Trellowin::Common::Mechanics;
using Common::SpecialBlockType;
using enum Common::SpecialBlockType;

Common::MechanicList LinkedFamilies() {
  return MechanicsOf<M::KeyPathGameMechanic, M::ConnectedObsGameMechanic,
                     M::LinkedObsGameMechanic>();
}

// The bottom row keeps a move, so the set-up never reshuffles; blocks go in the rows above it.
const std::vector<std::string> kGems = {"G Y O P Y B",  //
                                        "B P G O B P",  //
                                        "Y O P G Y O",  //
                                        "R R B R G Y"};

// The block drawn in a cell: c a dormant and C a lit connected obstacle, 1 to 5 a linked
// obstacle of that many layers, p a key-path segment, k the key, "." no block.
const std::map<char, SpecialBlockType> kBlockLetters = {
    {'c', ConnectedObs},    {'C', ConnectedObsActive},
    {'1', LinkedObs},       {'2', LinkedObsLayer2},
    {'3', LinkedObsLayer3}, {'4', LinkedObsLayer4},
    {'5', LinkedObsLayer5}, {'p', KeyPath},
    {'k', KeyPathKey}};

class LinkedGroups : public ::testing::Test {
 protected:
  LinkedGroups() : world(LinkedFamilies) { world.Reseed(11); }

  // The drawn blocks over the gems, one string a row from the top, a letter a cell.
  void Build(const std::vector<std::string>& blocks) {
    Common::Level level = LevelFromText(kGems);
    for (int y = 0; y < static_cast<int>(blocks.size()); ++y) {
      for (int x = 0; x < static_cast<int>(blocks[y].size()); ++x) {
        const auto found = kBlockLetters.find(blocks[y][x]);
        // A dot, or any letter not in the table, leaves the gem underneath in place.
        if (found == kBlockLetters.end()) continue;
        auto block = std::make_unique<Common::SpecialBlockTile>();
        block->type = found->second;
        level.tiles[x + y * level.width] = std::move(block);
      }
    }
    world.Build(std::move(level));
  }

  // The blocks read back in the same letters; a gem or an empty cell is ".".
  std::vector<std::string> Blocks(int rows) {
    std::vector<std::string> out;
    for (int y = 0; y < rows; ++y) {
      std::string row;
      // Rows are read at full board width, so an expected row needs six letters. A block of a kind
      // not in the table would read as a dot too.
      for (int x = 0; x < Board().level.width; ++x) {
        const auto* piece = At(x, y);
        const auto* block = piece ? piece->GetComponent<Common::SpecialBlock>() : nullptr;
        char letter = '.';
        for (const auto& [drawn, type] : kBlockLetters)
          if (block && block->type == type) letter = drawn;
        row += letter;
      }
      out.push_back(row);
    }
    return out;
  }

  Common::GameBoard& Board() { return world.Board(); }
  Engine::GameObject* At(int x, int y) { return Board().GetTile(x, y); }
  void Hit(int x, int y) { Board().DestroySpecialBlocksInternal(At(x, y), false, nullptr); }
  int Counted(SpecialBlockType type) { return Board().gameState.collectedSpecialBlocks[type]; }
  M::LinkedObsGameMechanic& Linked() {
    return dynamic_cast<M::LinkedObsGameMechanic&>(Board().GameMechanics[2]);
  }
  // The connectors shown on the linked obstacle in the cell, as "LRTB" letters.
  std::string Connectors(int x, int y) {
    // For a cell with a linked obstacle only, as nothing here checks for null. The list below
    // fixes the order of the letters, so a block joined on the left and above always reads LT.
    const auto* linked = At(x, y)->GetComponent<Common::LinkedObs>();
    std::string shown;
    const std::pair<char, const Engine::Ref<Engine::GameObject>*> sides[] = {
        {'L', &linked->LeftConnection},
        {'R', &linked->RightConnection},
        {'T', &linked->TopConnection},
        {'B', &linked->BottomConnection}};
    for (const auto& [letter, connector] : sides)
      if (connector->Get()->ActiveSelf()) shown += letter;
    return shown;
  }
  std::string SpriteAt(int x, int y) {
    return At(x, y)->GetComponent<Engine::SpriteRenderer>()->SpriteName();
  }
  // Runs the check the board makes before a turn ends; returns whether it asked for more.
  bool CheckBeforeTurnEnd(double seconds = 2) {
    // The time must cover a pause for each group removed; a check that is still waiting fails here
    // and is answered with false.
    auto check = Board().GameMechanics.CheckBeforeTurnEnd(world.board);
    world.Run(seconds);
    EXPECT_TRUE(check.IsDone());
    return check.IsDone() && check.Result();
  }
  void AfterFall() {
    // No gem falls: this calls the mechanics' step directly, so the only changes a test sees are
    // the ones that step makes.
    Board().GameMechanics.Broadcast<M::IBeforeHandleMatch>(
        [&](auto& mechanic) { mechanic.onBeforeHandleMatch(Board()); });
  }

  BoardWorld world;
};

// One dormant block holds back its whole group, and groups join only along sides. In the first
// case the three lit blocks on the left go, while the lit one at (3, 1) stays because of the
// dormant one above it. The check answers true when at least one group went.
TEST_F(LinkedGroups, ConnectedGroupsLeaveOnlyWhenEveryBlockIsLit) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::pair<int, int>> hits;
    bool asked;
    std::vector<std::string> after;
    int counted;
  };
  const Case cases[] = {
      {"a lit group goes, one with a dormant block stays",
       {"CC.c..", "C..C.."},
       {},
       true,
       {"...c..", "...C.."},
       0},
      {"a lone dormant block lights when hit and goes at the check",
       {"c.....", "......"},
       {{0, 0}},
       true,
       {"......", "......"},
       1},
      {"a hit on a lit block changes nothing",
       {"C.c...", "..c..."},
       {{0, 0}},
       true,
       {"..c...", "..c..."},
       0},
      {"blocks touching only at a corner are two groups",
       {"C.....", ".c...."},
       {},
       true,
       {"......", ".c...."},
       0},
      {"lighting the last dormant block frees its whole group",
       {"CCc...", "..C..."},
       {{2, 0}},
       true,
       {"......", "......"},
       1},
      {"nothing lit, nothing goes", {"cc....", "......"}, {}, false, {"cc....", "......"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.before);
    for (const auto& [x, y] : c.hits) Hit(x, y);
    EXPECT_EQ(CheckBeforeTurnEnd(), c.asked);
    EXPECT_EQ(Blocks(2), c.after);
    EXPECT_EQ(Counted(ConnectedObs), c.counted) << "counted at the hit, never at the removal";
    EXPECT_EQ(Counted(ConnectedObsActive), 0);
  }
}

TEST_F(LinkedGroups, EachRemovedConnectedGroupIsFollowedByAPause) {
  Build({"C.C...", "......"});
  auto check = Board().GameMechanics.CheckBeforeTurnEnd(world.board);
  // After one and a half pauses both groups are already off the board, so the second was removed
  // before its own pause began. The check is still waiting then and finishes within the next
  // pause, at two in all.
  world.Run(M::ConnectedObsGameMechanic::kGroupSeconds * 1.5);
  EXPECT_FALSE(check.IsDone()) << "two groups went: two pauses";
  EXPECT_EQ(Blocks(1), std::vector<std::string>{"......"});
  world.Run(M::ConnectedObsGameMechanic::kGroupSeconds);
  ASSERT_TRUE(check.IsDone());
  EXPECT_TRUE(check.Result());
}

TEST_F(LinkedGroups, ConnectedGroupFloodListsEachBlockOnceInDepthFirstOrder) {
  Build({"CCC...", "C.C...", "CCC..."});
  std::vector<Common::Tile*> candidates;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (auto* piece = At(x, y); piece->GetComponent<Common::SpecialBlock>())
        candidates.push_back(piece->GetComponent<Common::Tile>());
  std::vector<Common::Tile*> taken;
  // The blocks form a ring around the gem at (1, 1), so the walk could come back to its start.
  // Going right first, it follows the ring clockwise and reaches (0, 1) last, although that block
  // touches the first one; a breadth-first walk would list it much earlier. The list passed as
  // taken starts empty.
  const auto group = M::ConnectedObsGameMechanic::GetConnectedObsNeightboursGroup(
      candidates[0], candidates, taken);
  std::vector<std::string> cells;
  for (const auto* block : group) cells.push_back(fmt::format("{},{}", block->x, block->y));
  EXPECT_EQ(cells,
            (std::vector<std::string>{"0,0", "1,0", "2,0", "2,1", "2,2", "1,2", "0,2", "0,1"}));
}

TEST_F(LinkedGroups, LinkedObstaclesJoinIntoOneGroupPerConnectedSet) {
  // The right arm starts a group of its own and is merged when the bottom row reaches it.
  Build({"1.1..3", "111.2.", "......"});
  // The five blocks on the left are one group, while the 3 at (5, 0) and the 2 at (4, 1) touch
  // only at a corner and stay apart. The top two on the left are joined only through the row
  // below.
  ASSERT_EQ(Linked().groups.size(), 3u);
  const auto* group = Linked().GetGroup(Board(), 2, 0);
  ASSERT_TRUE(group);
  EXPECT_EQ(*group, (M::LinkedObsGameMechanic::Group{{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}));
  // Compares pointers: both cells must lead to the same stored group, not to two equal ones. A
  // cell without a linked obstacle, such as (3, 0), gives null.
  EXPECT_EQ(Linked().GetGroup(Board(), 0, 0), group);
  EXPECT_NE(Linked().GetGroup(Board(), 5, 0), Linked().GetGroup(Board(), 4, 1))
      << "touching at a corner only";
  EXPECT_EQ(Linked().GetGroup(Board(), 3, 0), nullptr);
  EXPECT_EQ(Connectors(0, 0), "B");
  EXPECT_EQ(Connectors(1, 1), "LR");
  EXPECT_EQ(Connectors(2, 1), "LT");
  EXPECT_EQ(Connectors(5, 0), "") << "no connector across a corner";
  EXPECT_EQ(Connectors(4, 1), "");
}

// A hit on a block with one layer removes all four, whatever layers the others still have. Each
// then counts as a LinkedObs, even the five-layer one, and scores once, so the score rises by four
// blocks. A hit on the five-layer block turns it into a 4, counts one LinkedObsLayer5 and scores
// one block.
TEST_F(LinkedGroups, ALastLayerHitTakesTheWholeLinkedGroup) {
  struct Case {
    const char* name;
    std::pair<int, int> hit;
    std::vector<std::string> after;
    int linkedCounted;
  };
  const Case cases[] = {
      {"hit on one last layer", {0, 0}, {"......", "......"}, 4},
      {"hit on the other last layer", {1, 1}, {"......", "......"}, 4},
      {"hit on five layers peels one", {1, 0}, {"14....", "31...."}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({"15....", "31...."});
    const int score = Board().gameState.score;
    Hit(c.hit.first, c.hit.second);
    EXPECT_EQ(Blocks(2), c.after);
    EXPECT_EQ(Counted(LinkedObs), c.linkedCounted);
    EXPECT_EQ(Counted(LinkedObsLayer5), c.linkedCounted ? 0 : 1);
    const int hits = c.linkedCounted ? c.linkedCounted : 1;
    EXPECT_EQ(Board().gameState.score - score, hits * M::BlockScore(Board()));
  }
}

TEST_F(LinkedGroups, APeeledLinkedObstacleKeepsItsConnectors) {
  Build({"52....", "......"});
  Hit(0, 0);
  EXPECT_EQ(Blocks(1), std::vector<std::string>{"42...."});
  EXPECT_EQ(Connectors(0, 0), "R");
  // This takes the 2 down to its last layer, so the next hit clears the group, including the
  // neighbour that still has four.
  Hit(1, 0);
  EXPECT_EQ(Connectors(1, 0), "L");
  Hit(1, 0);
  EXPECT_EQ(Blocks(1), std::vector<std::string>{"......"}) << "the four-layer block went along";
}

// Losing a segment doesn't free the next one at once; that takes a fall. So each round removes one
// segment, and the second hit of the round finds a locked piece and does nothing. Three segments
// need three falls before the key comes loose.
TEST_F(LinkedGroups, TheKeyPathOpensOneSegmentPerFallTowardsTheKey) {
  Build({"pppk..", "......"});
  EXPECT_EQ(SpriteAt(0, 0), "Game/KeyPath") << "the far end is free";
  EXPECT_EQ(SpriteAt(1, 0), Common::kKeyPathLockedSprite);
  EXPECT_EQ(SpriteAt(3, 0), Common::kKeyPathKeyLockedSprite);
  Hit(0, 0);
  Hit(1, 0);
  EXPECT_EQ(Blocks(1), std::vector<std::string>{".ppk.."})
      << "the segment left behind waits for the next fall";
  // The connector towards the removed segment goes out straight away, even though the segment
  // itself stays locked until the fall.
  const auto* middle = At(1, 0)->GetComponent<Common::KeyPathBlock>();
  EXPECT_FALSE(middle->LeftConnection->ActiveSelf());
  EXPECT_TRUE(middle->RightConnection->ActiveSelf());
  AfterFall();
  EXPECT_EQ(SpriteAt(1, 0), "Game/KeyPath");
  Hit(1, 0);
  Hit(3, 0);
  EXPECT_EQ(Blocks(1), std::vector<std::string>{"..pk.."}) << "a segment still holds the key";
  AfterFall();
  Hit(2, 0);
  Hit(3, 0);
  EXPECT_EQ(Blocks(1), std::vector<std::string>{"...k.."}) << "the last segment blocks the key";
  EXPECT_EQ(Counted(KeyPathKey), 0);
  AfterFall();
  EXPECT_EQ(SpriteAt(3, 0), "Game/KeyPathKey");
  // Kept before the hit, as the cell is empty afterwards and the flying key could no longer be
  // found through the board.
  Engine::GameObject* key = At(3, 0);
  Hit(3, 0);
  EXPECT_EQ(Blocks(1), std::vector<std::string>{"......"});
  EXPECT_EQ(Counted(KeyPath), 3);
  EXPECT_EQ(Counted(KeyPathKey), 1);
  EXPECT_TRUE(key->ActiveSelf()) << "the key flies to the goal panel";
  world.Run(M::KeyPathGameMechanic::kFlightSeconds + 0.1);
  EXPECT_FALSE(key->ActiveSelf()) << "and goes back to its pool on arrival";
}

// A segment with at most one neighbour is free, and a key is free when no segment touches it. In
// the bent path (0, 0) touches only (1, 0), so it goes on the first hit. No fall is run here: the
// set-up alone has to lock and free the pieces correctly.
TEST_F(LinkedGroups, FreeKeyPathPiecesGoAtOnceAndHeldOnesStay) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::pair<int, int> hit;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"an isolated segment", {"p.....", "......"}, {0, 0}, {"......", "......"}},
      {"a segment between two others", {"ppp...", "......"}, {1, 0}, {"ppp...", "......"}},
      {"a segment with three neighbours", {"ppp...", ".p...."}, {1, 0}, {"ppp...", ".p...."}},
      {"a key with a segment beside it", {"kp....", "......"}, {0, 0}, {"kp....", "......"}},
      {"a lone key", {"k.....", "......"}, {0, 0}, {"......", "......"}},
      {"the end of a bent path", {"pp....", ".pk..."}, {0, 0}, {".p....", ".pk..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.before);
    Hit(c.hit.first, c.hit.second);
    EXPECT_EQ(Blocks(2), c.after);
  }
}

}  // namespace
}  // namespace Palvenor::Game::Testing
