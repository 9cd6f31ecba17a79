/*
 * Steps the bomb gems' timers at turn end and keeps the hint tally in the engine's preferences, so
 * the tally outlives a level while IsHelperShown starts again with Reset. One pass over the gems
 * found in the world does both the hint and the burst.
 */
#include "game/mechanics/bomb_gems/bomb_gem_game_mechanic.hpp"

#include "engine/core/services.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {

namespace Common = Palvenor::Game::Common;
namespace Engine = Palvenor::Engine;

bool BombGemGameMechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  return dynamic_cast<const Common::BombGemTile*>(levelTile) != nullptr;
}

bool BombGemGameMechanic::IsCurrentMechanic(const Tile* tile) const {
  return tile && tile->GetComponent<Common::BombGem>();
}

int BombGemGameMechanic::HelpersShowTime() {
  return static_cast<int>(Engine::Prefs().GetInt(HelperCountKey, 0));
}

void BombGemGameMechanic::SetHelpersShowTime(int count) {
  Engine::Prefs().SetInt(HelperCountKey, count);
}

Engine::Task<> BombGemGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  GameBoard& board = *gameBoard;
  Engine::World& world = board.GetWorld();
  for (Common::BombGem* gem : world.FindObjectsOfType<Common::BombGem>()) {
    // The timer moves first, so the hint and burst tests below both see this turn's new value.
    gem->UpdateBombTimer();
    // The level flag stops a second gem in the same pass from using up another of the stored
    // hints.
    if (gem->NeedToShowHelper() && !IsHelperShown && HelpersShowTime() < kHintsInAGame) {
      if (auto* hint = world.FindObjectOfType<Common::IBombHint>()) hint->Show().Forget();
      IsHelperShown = true;
      SetHelpersShowTime(HelpersShowTime() + 1);
    }
    if (gem->IsBombShouldExplode() && board.fxPool)
      Common::PlaceFromPool(board.fxPool->bombGemTimerExposion, gem->GetTransform().Position());
  }
  co_return;
}

}  // namespace Assets::Trellowin::Common::Mechanics
