/*
 * Carries out the rate button's press: asks for the rating, records it in the preferences and
 * closes the popup.
 */
#include "game/menus/rate_us_popup.hpp"

#include "engine/core/services.hpp"
#include "game/player/rate_helper.hpp"

namespace Palvenor::Game::Popups {

void RateUsPopup::Rate() {
  if (auto* rate = RateHelper::Instance()) rate->RateUs();
  Engine::Prefs().SetInt(kAlreadyRatedKey, 1);
  Close();
}

}  // namespace Palvenor::Game::Popups
