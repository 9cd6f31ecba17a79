/*
 * Gathers the three end-of-level registrations behind one call, so that a caller needs none of the
 * popups' own headers.
 */
#include "game/play/popups/end_popups.hpp"

#include "game/play/popups/lose_popup.hpp"
#include "game/play/popups/no_moves_or_time_popup.hpp"
#include "game/play/popups/win_popup.hpp"

namespace Palvenor::Game::Popups {

void RegisterEndOfLevelPopupTemplates(Engine::World& world) {
  RegisterNoMovesOrTimePopupTemplate(world);
  RegisterLosePopupTemplate(world);
  RegisterWinPopupTemplate(world);
}

}  // namespace Palvenor::Game::Popups
