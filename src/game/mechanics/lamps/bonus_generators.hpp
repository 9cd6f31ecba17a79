#pragma once
// Bonus generators: chargeable blocks that, once charged, turn two random gems into special gems
// at the end of the turn: striped gems, wrapped gems, or one of each in turn. The base holds the
// charged generators and runs the turn end; each kind names its stages.

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/mechanics/blocks/block_mechanic.hpp"
#include "game/mechanics/shared/charge_and_spawn.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class BaseBonusGeneratorGameMechanic : public BlockMechanic, public ITurnEndUpdate {
 public:
  void Reset() override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  // The first stage of a generator's family; BonusGenerator for any kind of no other family.
  static SpecialBlockType GetBonusGeneratorOriginType(SpecialBlockType type);
  // The gems a charged generator may pick: any gem that is no special piece, on any cell.
  static bool IsCandidate(const GameBoard& gameBoard, const GameObject& piece);

  static constexpr int kPicksPerGenerator = 2;

  // This mechanic's generators charged this turn, with their glows.
  ChargedGenerators activatedBonusGenerator;

 protected:
  explicit BaseBonusGeneratorGameMechanic(GeneratorStages stages);

 private:
  GeneratorStages stages_;
};

// Each pick becomes a wrapped gem of its colour.
class BonusBombGeneratorGameMechanic final : public BaseBonusGeneratorGameMechanic {
 public:
  BonusBombGeneratorGameMechanic();
};

// The picks become a striped gem and a wrapped gem in turn, the striped one first.
class BonusDoubleGeneratorGameMechanic final : public BaseBonusGeneratorGameMechanic {
 public:
  BonusDoubleGeneratorGameMechanic();
};

// Each pick becomes a striped gem of its colour, its direction drawn at random.
class BonusGeneratorGameMechanic final : public BaseBonusGeneratorGameMechanic {
 public:
  BonusGeneratorGameMechanic();
};

}  // namespace Assets::Trellowin::Common::Mechanics
