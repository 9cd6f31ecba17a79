/*
 * Passes the world on to the buy-bonus popup, which registers its own template.
 */
#include "game/menus/pre_level_popups.hpp"

#include "game/play/popups/buy_bonus_popup.hpp"

namespace Palvenor::Game::Popups {

void RegisterPreLevelPopupTemplates(Engine::World& world) {
  RegisterBuyBonusPopupTemplate(world);
}

}  // namespace Palvenor::Game::Popups
