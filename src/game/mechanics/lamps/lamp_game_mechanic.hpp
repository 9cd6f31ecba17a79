#pragma once
// Lamps: a lamp lights up one stage with each hit beside it, and a hit on its brightest stage
// charges it. At the end of that turn it goes dark again and sends sparks to three random gems,
// which become lamp candies of their own colour.

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/mechanics/blocks/block_mechanic.hpp"
#include "game/mechanics/shared/charge_and_spawn.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class LampGameMechanic final : public BlockMechanic, public ITurnEndUpdate {
 public:
  LampGameMechanic();

  void Reset() override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  // The gems a charged lamp may pick: plain gems, lamp candies, bomb gems and scarab gems that
  // no other generator has picked already, on any cell.
  static bool IsCandidate(const GameBoard& gameBoard, const GameObject& piece);

  static constexpr GeneratorStages kStages{SpecialBlockType::Lamp, SpecialBlockType::LampActive,
                                           SpecialBlockType::LampActive2};
  static constexpr int kPicksPerLamp = 3;

  // The lamps charged this turn, with their glows.
  ChargedGenerators activatedLamps;
  // Gems to change at the end of the turn: three for each lamp charged in it.
  int createCandiesFromLamp = 0;
};

}  // namespace Assets::Trellowin::Common::Mechanics
