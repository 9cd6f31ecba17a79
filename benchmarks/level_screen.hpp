#pragma once
// Brings a fresh game to a screen the way a returning player reaches it: the store says every
// tutorial is seen and the terms agreed, the game starts at its boot scene, and from the home
// screen it switches into a level (or to the map) through its own state switch. The caller runs
// the frames; Poll is called after each.

#include <string>

#include "app/autoplay.hpp"
#include "app/board_view.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/core/state_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Bench {

using App::SeedReturningPlayer;

class ScreenEntry {
 public:
  // state is StateManager::kGameplay or kLevels.
  ScreenEntry(int level, std::string state) : level_(level), state_(std::move(state)) {}

  // True once the switch has been asked for (or was not needed).
  bool Poll() {
    if (entered_) return true;
    auto* states = Game::StateManager::Instance.TryGet();
    auto* manager = Game::Common::PuzzleMatchManager::instance.TryGet();
    if (!states || !manager || !states->SwitchingTo().empty()) return false;
    const auto* showing = states->ShowingState();
    if (!showing) return false;
    entered_ = true;
    if (showing->name == state_) return true;
    manager->lastSelectedLevel = level_;
    states->ChangeState(state_).Forget();
    return true;
  }

 private:
  int level_;
  std::string state_;
  bool entered_ = false;
};

// The level's board once a swap would be taken, or null.
inline Game::Common::GameBoard* ReadyBoard(Engine::World& world) {
  auto* board = App::PlayedBoard(world);
  return board && App::HoldsLevel(*board) && App::IsBoardReady(*board) ? board : nullptr;
}

}  // namespace Palvenor::Bench
