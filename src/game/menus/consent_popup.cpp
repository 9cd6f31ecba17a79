/*
 * Ties the continue button's visibility to the agreement toggle and opens the configured terms
 * link.
 */
#include "game/menus/consent_popup.hpp"

#include "game/player/link_settings.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

void ConsentPopup::Start() {
  // Applies the toggle's initial state, before any change has been reported.
  UpdateButton();
  if (auto* t = toggle.TryGet())
    t->onValueChanged.Subscribe(this, [this](bool) { UpdateButton(); });
}

void ConsentPopup::UpdateButton() {
  // A missing toggle counts as off, so the button stays hidden.
  if (auto* b = button.TryGet()) b->GetGameObject().SetActive(toggle && toggle->IsOn());
}

void ConsentPopup::OpenLinks() {
  if (auto* app = Common::PuzzleMatchManager::instance.TryGet())
    OpenUrl(app->gameConfig.termsAndPolicyLink);
}

}  // namespace Palvenor::Game::Popups
