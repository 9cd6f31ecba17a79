/*
 * Decides which block kinds a mechanic answers for and turns a hit on a layered block into the
 * step to its next layer. Whether a kind is claimed rests on the list given at construction, and a
 * hit on a piece that is not a claimed block changes nothing. For a layered block the hit runs
 * from ClaimedBlock through Successor to PeelLayer and ends with AfterHit.
 */
#include "game/mechanics/blocks/block_mechanic.hpp"

#include <algorithm>

#include "engine/core/enum_names.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {

BlockMechanic::BlockMechanic(std::vector<SpecialBlockType> claims, bool obstacle,
                             std::vector<SpecialBlockType> complex)
    : claims_(std::move(claims)), obstacle_(obstacle), complex_(std::move(complex)) {}

bool BlockMechanic::Claims(SpecialBlockType type) const {
  return std::ranges::find(claims_, type) != claims_.end();
}

bool BlockMechanic::IsComplexObstacle(const SpecialBlock* tile) const {
  return tile && std::ranges::find(complex_, tile->type) != complex_.end();
}

bool BlockMechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  const auto* block = dynamic_cast<const Palvenor::Game::Common::SpecialBlockTile*>(levelTile);
  return block && Claims(block->type);
}

bool BlockMechanic::IsCurrentMechanic(const Tile* tile) const {
  const auto* block = dynamic_cast<const SpecialBlock*>(tile);
  return block && Claims(block->type);
}

SpecialBlock* BlockMechanic::ClaimedBlock(Tile& tile) const {
  auto* block = dynamic_cast<SpecialBlock*>(&tile);
  return block && Claims(block->type) ? block : nullptr;
}

// The chain must hold at least one kind, since every kind but its last becomes a complex one. The
// base is built from the chain before the member takes it over by move.
LayeredBlockMechanic::LayeredBlockMechanic(std::vector<SpecialBlockType> chain)
    : BlockMechanic(chain, true, std::vector<SpecialBlockType>(chain.begin(), chain.end() - 1)),
      chain_(std::move(chain)) {}

std::optional<SpecialBlockType> LayeredBlockMechanic::Successor(SpecialBlockType hit) const {
  // A kind outside the chain gives none, just as the last layer does.
  const auto found = std::ranges::find(chain_, hit);
  if (found == chain_.end() || found + 1 == chain_.end()) return std::nullopt;
  return *(found + 1);
}

void LayeredBlockMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                        PieceObject*, bool) {
  SpecialBlock* block = ClaimedBlock(tile);
  if (!block) return;
  const SpecialBlockType hit = block->type;
  PeelLayer(gameBoard, *block, blockIdx, Successor(hit), Palvenor::Engine::EnumName(hit));
  AfterHit();
}

}  // namespace Assets::Trellowin::Common::Mechanics
