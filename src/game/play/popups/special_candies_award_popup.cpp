/*
 * Waits out kShowSeconds on the popup's destroy token, then closes the banner.
 */
#include "game/play/popups/special_candies_award_popup.hpp"

#include "engine/core/world.hpp"

namespace Palvenor::Game {

Engine::Task<> SpecialCandiesAwardPopup::AutoClose() {
  co_await Engine::Delay(kShowSeconds, DestroyToken());
  Close();
}

}  // namespace Palvenor::Game
