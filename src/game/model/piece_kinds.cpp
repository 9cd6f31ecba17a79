#include "game/model/piece_kinds.hpp"

namespace Palvenor::Game::Common {

PieceKinds::PieceKinds(std::initializer_list<SpecialBlockType> blocks,
                       std::initializer_list<CollectableType> collectables) {
  for (const auto type : blocks) blocks_.set(static_cast<std::size_t>(type));
  for (const auto type : collectables) collectables_.set(static_cast<std::size_t>(type));
}

const PieceKinds& PieceKinds::Game() {
  // No block or collectable has its piece yet: levels of candies, special candies, bomb gems,
  // scarab cells, holes and cell elements can be played. Add each kind here with its mechanic.
  static const PieceKinds kinds({}, {});
  return kinds;
}

}  // namespace Palvenor::Game::Common
