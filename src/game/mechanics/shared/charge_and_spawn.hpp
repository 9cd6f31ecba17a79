#pragma once
// The charge-and-spawn pattern of the chargeable generators: a block of three stages that each
// hit moves one stage on, the last stage charged by a further hit (once a turn, with a glow kept
// until the turn ends). At the end of the turn every charged generator, in the order they were
// charged, goes back to its first stage (counted and scored as its charged stage, its burst
// shown), its glow goes back and it sends a spark to each gem it owns among the picks; once the
// sparks have landed each pick is turned into what the generator makes, and the board looks for
// its possible swaps again. Each generator family keeps its own table, candidates and product.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/task/task.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Engine::GameObject;
using Palvenor::Game::Common::PieceRef;
using Palvenor::Game::Common::PoolRef;
using Palvenor::Game::Common::SpecialBlockType;

// A generator's first stage, its middle one and the one a hit charges.
struct GeneratorStages {
  SpecialBlockType first, active, charged;

  bool Has(SpecialBlockType type) const {
    return type == first || type == active || type == charged;
  }
};

// One stage on, the layer chain's step: the hit stage counted, scored, burst and sounded under
// its own name, the next stage in its place showing empty. Returns the next stage's object.
GameObject* MoveStageOn(GameBoard& gameBoard, SpecialBlock& hit, int blockIdx,
                        SpecialBlockType next);

// The generators of one mechanic charged in the current turn, in charge order, each once, with
// the glow shown at each.
class ChargedGenerators {
 public:
  // Charges the generator unless it is charged already: its glow taken from the pool at its
  // place, its filled look shown. True when it charged.
  bool Charge(GameBoard& gameBoard, SpecialBlock& generator, const PoolRef& glow);
  bool IsCharged(const GameObject& generator) const;
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  // Every glow back to its pool, the list emptied.
  void Clear();

  struct Entry {
    PieceRef generator;
    PieceRef glow;
  };
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Up to `wanted` distinct candidates, each drawn uniformly from all of them (a repeat is drawn
// again), in the order drawn.
std::vector<GameObject*> DrawPicks(const std::vector<GameObject*>& candidates, std::size_t wanted);

struct SpawnRecipe {
  // The picks each charged generator owns: the k-th one owns picks k*n to k*n + n - 1.
  std::size_t picksPerGenerator = 3;
  // The most picks of this turn end; fewer when there are fewer candidates.
  std::size_t wanted = 0;
  // The spark each generator sends to its picks.
  PoolRef Palvenor::Game::Common::FxPool::*flight = nullptr;
  // Whether the turn end writes its line to the log.
  bool log = true;
  // The board's pieces that may be picked.
  std::function<bool(const GameBoard&, const GameObject& piece)> isCandidate;
  // The first stage a charged generator goes back to; its own table's first stage by default.
  std::function<SpecialBlockType(SpecialBlockType charged)> resetKind;
  // Turns one pick into the generator's product. `origin` is the first stage of the generator
  // that owns the pick; `order` the pick's place among the picks.
  std::function<void(GameBoard&, GameObject& pick, std::size_t order, SpecialBlockType origin)>
      convert;
};

// How long a spark flies from a generator to its pick, and how long the turn end waits before
// the picks change (the sparks land a little before).
inline constexpr double kSparkSeconds = 0.5;
inline constexpr double kSpawnWaitSeconds = 0.6;

// The turn-end half of the pattern, run at every turn end; the charged list is emptied. Returns
// the number of picks converted.
Palvenor::Engine::Task<std::size_t> SpawnAtTurnEnd(Palvenor::Engine::Ref<GameBoard> gameBoard,
                                                   ChargedGenerators& charged, SpawnRecipe recipe);

// The product most generators make: the pick's cell takes a piece from the pool, at the cell's
// position with sorting order 1, given the pick's cell and the board, with the change flash
// shown; the pick goes back to its pool. Returns the new piece; none without one.
GameObject* ReplacePick(GameBoard& gameBoard, GameObject& pick, const PoolRef& made);
// The same with the product's own sorting order and change flash (none without a pool).
GameObject* ReplacePick(GameBoard& gameBoard, GameObject& pick, const PoolRef& made,
                        int sortingOrder, const PoolRef& change);

}  // namespace Assets::Trellowin::Common::Mechanics
