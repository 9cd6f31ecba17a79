#pragma once
// Two generators that the player charges by clearing pieces next to them: each hit moves one a
// stage on, a hit on its last stage charges it (once a turn), and a charged generator then
// serves three random gems and starts again from its first stage. The rainbow-tile generator
// lays rainbow light under its gems at the end of the turn, never more than the level's rainbow
// goal asks for, and goes dark once it has laid that many; the colour generator turns its gems
// into gems of the level's generator colour before the turn ends, so that they may match.

#include <functional>
#include <vector>

#include "game/board/game_board.hpp"
#include "game/board/mechanics/game_mechanic.hpp"
#include "game/mechanics/blocks/block_mechanic.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Engine::GameObject;

// The stages, the charge and the serving that both generators share. The charged generators
// and their glowing effects are kept in charge order until the generators reset.
class ChargedGeneratorMechanic : public BlockMechanic {
 public:
  struct Stages {
    SpecialBlockType first, active, charged, inert;
    Palvenor::Game::Common::PoolRef Palvenor::Game::Common::FxPool::*chargedEffect;
    Palvenor::Game::Common::PoolRef Palvenor::Game::Common::FxPool::*flight;
  };
  // A charge serves this many gems.
  static constexpr int kPicksPerCharge = 3;
  static constexpr double kFlightSeconds = 0.5;
  // The gems change a little after the flights have landed.
  static constexpr double kServeDelaySeconds = 0.6;

  explicit ChargedGeneratorMechanic(Stages stages);

  void Reset() override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;

  // The generators charged in this turn, in charge order, and their effects.
  std::vector<Palvenor::Game::Common::PieceRef> activatedGenerators;
  std::vector<Palvenor::Game::Common::PieceRef> activatedGeneratorsEffects;
  // Gems the charges of this turn will serve.
  int createGemsFromGenerator = 0;

 protected:
  // A hit on the charged stage.
  virtual void HitCharged(GameBoard& gameBoard, SpecialBlock& generator) = 0;
  // Keeps the generator as charged: its effect where it stands and three more gems to serve.
  void Charge(GameBoard& gameBoard, SpecialBlock& generator);
  bool IsCharged(const SpecialBlock& generator) const;
  // Up to `count` of the candidates, drawn uniformly without repetition; the drawing stops
  // early once `enough` holds for the picks so far.
  static std::vector<GameObject*> DrawPicks(const std::vector<GameObject*>& candidates, int count,
                                            const std::function<bool(int picked)>& enough = {});
  // The gems on cells of the board that hold no element and are no hole; `accepts` narrows
  // them further.
  static std::vector<GameObject*> CandidatesOnBareCells(
      const GameBoard& gameBoard, const std::function<bool(const GameObject&)>& accepts = {});
  // Each charged generator starts again from its first stage, counted and scored as its charged
  // stage, and sends its flights to its share of the picks; the effects go back to their pool.
  void ResetCharged(GameBoard& gameBoard, const std::vector<GameObject*>& picks);
  void ClearTurn();

  const Stages stages_;
};

class RainbowTileGeneratorGameMechanic final : public ChargedGeneratorMechanic,
                                               public ITurnEndUpdate {
 public:
  RainbowTileGeneratorGameMechanic();

  void Reset() override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  // The rainbow generator's names for the shared charge state.
  std::vector<Palvenor::Game::Common::PieceRef>& activatedRainbowTileGenerators =
      activatedGenerators;
  std::vector<Palvenor::Game::Common::PieceRef>& activatedRainbowTileGeneratorsEffects =
      activatedGeneratorsEffects;
  int& createRainbowTileFromGenerator = createGemsFromGenerator;
  // Gems served over the whole level: three a charge, however many got rainbow light.
  int totalGeneratedCount = 0;

  // The sprite a charged generator shows, and the one it shows otherwise.
  static constexpr const char* kFilledSprite = "Game/RainbowTileGeneratorActive2Filled";
  static constexpr const char* kEmptySprite = "Game/RainbowTileGeneratorActive2";

 protected:
  void HitCharged(GameBoard& gameBoard, SpecialBlock& generator) override;

 private:
  void DisableAll(GameBoard& gameBoard);
};

class ColorGeneratorGameMechanic final : public ChargedGeneratorMechanic,
                                         public ICheckBeforeTurnEnd {
 public:
  ColorGeneratorGameMechanic();

  Palvenor::Engine::Task<bool> CheckBeforeTurnEnd(BoardRef gameBoard) override;

 protected:
  void HitCharged(GameBoard& gameBoard, SpecialBlock& generator) override;
};

}  // namespace Assets::Trellowin::Common::Mechanics
