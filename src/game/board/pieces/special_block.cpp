/*
 * Gives scarab gems, blocks and collectables their explosion effects and their entries in the game
 * state, and switches the connectors of key path blocks. An effect's pool is looked up in the
 * FxPool by colour or type and handed to ShowEffectHere, which places the effect at the piece's
 * position. A block's count is guarded by a flag that OnEnable clears, so a reused block counts
 * again only once it has been enabled anew.
 */
#include "game/board/pieces/special_block.hpp"

#include "game/board/game_board.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/key_path_block.hpp"
#include "game/board/pieces/scarab_gem.hpp"
#include "game/model/game_state.hpp"

namespace Palvenor::Game::Common {
namespace {

// The collectables that burst where they are hit; the others fly to the goal panel.
bool BurstsWhereHit(CollectableType type) {
  using enum CollectableType;
  switch (type) {
    case Ball:
    case MultilayerCollectableLayer1:
    case MultilayerCollectableLayer2:
    case MultilayerCollectableLayer3:
    case MultilayerCollectableWithDropLayer1:
    case MultilayerCollectableWithDropLayer2:
    case MultilayerCollectableWithDropLayer3:
    case NewMultilayerCollectableLayer1:
    case NewMultilayerCollectableLayer2:
    case NewMultilayerCollectableLayer3:
      return true;
    default:
      return false;
  }
}

// A null piece, or one without a SpecialBlock component, is no key path, so the result of a cell
// lookup can be passed in unchecked.
bool IsKeyPath(const Engine::GameObject* piece) {
  const auto* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
  return block &&
         (block->type == SpecialBlockType::KeyPath || block->type == SpecialBlockType::KeyPathKey);
}

}  // namespace

void ScarabGem::ShowExplosionFx(FxPool& pool) {
  ShowEffectHere(pool.GetScarabGemExplosionPool(color));
}

void ScarabGem::UpdateGameState(GameState& state) {
  state.AddScarab();
}

void SpecialBlock::ShowExplosionFx(FxPool& pool) {
  ShowEffectHere(pool.GetSpecialBlockExplosion(type));
}

void SpecialBlock::UpdateGameState(GameState& state) {
  if (countedAsDestroyed) return;
  state.AddSpecialBlock(type);
  countedAsDestroyed = true;
}

void SpecialBlock::OnEnable() {
  // The base call replaces the cancellation source that OnDisable cancelled; without it UseToken
  // would hand out a cancelled token in the next use.
  Tile::OnEnable();
  countedAsDestroyed = false;
}

void Collectable::ShowExplosionFx(FxPool& pool) {
  if (BurstsWhereHit(type)) ShowEffectHere(pool.GetCollectableExplosionPool(type));
}

Engine::GameObject* KeyPathBlock::Connector(int connection) const {
  switch (connection) {
    case Left:
      return LeftConnection.TryGet();
    case Right:
      return RightConnection.TryGet();
    case Top:
      return TopConnection.TryGet();
    case Bottom:
      return BottomConnection.TryGet();
    default:
      return nullptr;
  }
}

void KeyPathBlock::SetConnectionState(int connection, bool state) {
  if (auto* connector = Connector(connection)) connector->SetActive(state);
}

// Goes through the blocks listed in neighbours and only switches connectors off;
// SetConnectionState can turn one back on.
void KeyPathBlock::UpdateConnection(GameBoard& gameBoard) {
  // The cell each connector points at, from the block that carries it.
  constexpr std::array<glm::ivec2, 4> kTowards{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  for (const auto& neighbour : neighbours) {
    auto* block = neighbour.TryGet();
    if (!block) continue;
    for (int connection = Left; connection <= Bottom; ++connection) {
      auto* connector = block->Connector(connection);
      if (!connector || !connector->ActiveSelf()) continue;
      // With the block at (3, 2), Top adds (0, -1), so cell (3, 1) is tested. The rows of kTowards
      // must keep the order of the connection values.
      const glm::ivec2 cell = glm::ivec2{block->x, block->y} + kTowards[connection];
      if (!IsKeyPath(gameBoard.GetTile(cell.x, cell.y))) connector->SetActive(false);
    }
  }
}

}  // namespace Palvenor::Game::Common
