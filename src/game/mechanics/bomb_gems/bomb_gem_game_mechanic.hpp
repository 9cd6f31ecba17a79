#pragma once
// The bomb gems' countdown: at every turn end each bomb gem on the board loses one turn, the
// first one about to go off in a level brings up the bomb hint (the first three times in the
// player's game), and a gem that has run out bursts; the level-play screen then loses the level.

#include <string_view>

#include "game/board/mechanics/game_mechanic.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class BombGemGameMechanic final : public IGameMechanic, public ITurnEndUpdate {
 public:
  // The hint is shown while fewer than this many were shown in the player's game.
  static constexpr int kHintsInAGame = 3;

  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile* tile) const override;
  void Reset() override { IsHelperShown = false; }

  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  // The hint was started in this level.
  bool IsHelperShown = false;
  static constexpr std::string_view HelperCountKey = "BombGemGameMechanic_HelpersShownCount";

  // How many hints were shown in the player's whole game; 0 when none was stored.
  static int HelpersShowTime();
  static void SetHelpersShowTime(int count);
};

}  // namespace Assets::Trellowin::Common::Mechanics
