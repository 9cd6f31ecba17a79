#pragma once
// The 2x2 fill-up blocks: every turn in which any of a block's four cells is hit fills one more
// of its steps; when all are filled the block opens, its cells become free and it releases what
// it holds. The syrup generator lays syrup around itself, the big bomb box sets off the whole
// board, the collectable generator turns candies into collectables and the lamp generator turns
// candies of the two top rows into cherries.

#include <vector>

#include "game/mechanics/shared/block_2x2.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class FillUpBlockMechanic : public Block2x2Mechanic {
 public:
  using Block2x2Mechanic::Block2x2Mechanic;

  void OnAfterLevelReset(GameBoard& gameBoard) override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;

  // How long after the opening the activation effect shows.
  static constexpr double kActivationDelay = 0.05;

 protected:
  // The effect of a step; the big bomb box shows its own on the opening step too.
  virtual void ShowStep(GameBoard& gameBoard, GameObject& bigObject, bool opens);
  virtual const PoolRef* ActivationPool(const GameBoard& gameBoard) const = 0;
  // Right when the block opens, before its cells go.
  virtual void OnOpening(GameBoard&, GameObject& /*bigObject*/) {}
  // What the block releases; the cell parts are back in their pools, the hit one included.
  virtual void Release(GameBoard& gameBoard, Tile& hitCell, const std::vector<glm::ivec2>& cells,
                       glm::vec2 hitAt) = 0;
  // After the big object went back to its pool.
  virtual void AfterOpening(GameBoard& gameBoard);
  // After every hit that filled a step, the opening one included.
  virtual void AfterCountedHit() {}
  // After every hit on a cell of the kind, counted or not.
  virtual void AfterAnyHit() {}
  // The step effects by the step's number.
  virtual const std::vector<PoolRef>* StepPools(const GameBoard&) const { return nullptr; }
};

class SyrupGeneratorGameMechanic final : public FillUpBlockMechanic {
 public:
  SyrupGeneratorGameMechanic();

 protected:
  const PoolRef* ActivationPool(const GameBoard& gameBoard) const override;
  const std::vector<PoolRef>* StepPools(const GameBoard& gameBoard) const override;
  void Release(GameBoard& gameBoard, Tile& hitCell, const std::vector<glm::ivec2>& cells,
               glm::vec2 hitAt) override;
};

// Its turn-end hook lets every fill-up block of the board take a step again.
class BigBombBoxGameMechanic final : public FillUpBlockMechanic, public ITurnEndUpdate {
 public:
  BigBombBoxGameMechanic();

  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

 protected:
  void ShowStep(GameBoard& gameBoard, GameObject& bigObject, bool opens) override;
  const PoolRef* ActivationPool(const GameBoard& gameBoard) const override;
  void OnOpening(GameBoard& gameBoard, GameObject& bigObject) override;
  void Release(GameBoard& gameBoard, Tile& hitCell, const std::vector<glm::ivec2>& cells,
               glm::vec2 hitAt) override;
  void AfterOpening(GameBoard& gameBoard) override;
};

// Picks random candies when it opens and turns them into products 0.6 s later.
class PickAndConvertMechanic : public FillUpBlockMechanic {
 public:
  using FillUpBlockMechanic::FillUpBlockMechanic;

  static constexpr double kFlightSeconds = 0.5;
  static constexpr double kConversionDelay = 0.6;

 protected:
  virtual int Limit() const = 0;
  virtual bool Eligible(const Tile& candy) const = 0;
  virtual const PoolRef* ProductPool(const GameBoard& gameBoard) const = 0;
  virtual const PoolRef* ChangePool(const GameBoard& gameBoard) const = 0;
  void Release(GameBoard& gameBoard, Tile& hitCell, const std::vector<glm::ivec2>& cells,
               glm::vec2 hitAt) override;
};

class NMCollectableGeneratorGameMechanic final : public PickAndConvertMechanic {
 public:
  NMCollectableGeneratorGameMechanic();

 protected:
  const PoolRef* ActivationPool(const GameBoard& gameBoard) const override;
  const std::vector<PoolRef>* StepPools(const GameBoard& gameBoard) const override;
  void AfterAnyHit() override;
  int Limit() const override { return 5; }
  bool Eligible(const Tile& candy) const override { return !candy.isInDescruction; }
  const PoolRef* ProductPool(const GameBoard& gameBoard) const override;
  const PoolRef* ChangePool(const GameBoard& gameBoard) const override;
};

class LampGeneratorGameMechanic final : public PickAndConvertMechanic {
 public:
  LampGeneratorGameMechanic();

 protected:
  const PoolRef* ActivationPool(const GameBoard& gameBoard) const override;
  const std::vector<PoolRef>* StepPools(const GameBoard& gameBoard) const override;
  void AfterCountedHit() override;
  int Limit() const override { return 3; }
  bool Eligible(const Tile& candy) const override { return candy.y < 2; }
  const PoolRef* ProductPool(const GameBoard& gameBoard) const override;
  const PoolRef* ChangePool(const GameBoard& gameBoard) const override;
};

}  // namespace Assets::Trellowin::Common::Mechanics
