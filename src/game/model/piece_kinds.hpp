#pragma once
// The block and collectable kinds that the game has a piece for. A level that places any other
// kind is refused when it loads: the board would find no piece to put in the cell. A kind joins
// the game's table (piece_kinds.cpp) with its piece, and a test holds the table to the pools.

#include <bitset>
#include <initializer_list>

#include "engine/core/enum_names.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

class PieceKinds {
 public:
  PieceKinds() = default;
  PieceKinds(std::initializer_list<SpecialBlockType> blocks,
             std::initializer_list<CollectableType> collectables);

  // The kinds this game can place.
  static const PieceKinds& Game();

  bool Has(SpecialBlockType type) const { return blocks_.test(static_cast<std::size_t>(type)); }
  bool Has(CollectableType type) const {
    return collectables_.test(static_cast<std::size_t>(type));
  }

 private:
  std::bitset<Engine::EnumValues<SpecialBlockType>().size()> blocks_;
  std::bitset<Engine::EnumValues<CollectableType>().size()> collectables_;
};

}  // namespace Palvenor::Game::Common
