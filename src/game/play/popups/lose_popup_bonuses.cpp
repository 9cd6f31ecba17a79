/*
 * Stands between the lose popup and the bonus buttons, so that the popup's code can work with
 * plain game objects and leave the button component to these functions.
 */
#include "game/play/popups/lose_popup_bonuses.hpp"

#include "game/play/popups/bonus_selection_button.hpp"

namespace Palvenor::Game::Popups {

std::vector<Engine::GameObject*> BuildBonusButtons(Engine::GameObject& row) {
  std::vector<Engine::GameObject*> buttons;
  // This order is also the order of the returned objects.
  for (auto type : {Common::BonusType::Line, Common::BonusType::Bomb, Common::BonusType::ColorBomb})
    buttons.push_back(&UI::BuildBonusSelectionButton(row, type).GetGameObject());
  return buttons;
}

void SetBonusButtonScene(Engine::GameObject& button, Core::BaseScene& scene) {
  // An object without the button component is left as it is.
  if (auto* bonus = button.GetComponent<UI::BonusSelectionButton>()) bonus->parentScene = scene;
}

void KeepBonusSelections(Engine::GameObject& popup) {
  UI::BonusSelectionButton::KeepSelections(popup);
}

}  // namespace Palvenor::Game::Popups
