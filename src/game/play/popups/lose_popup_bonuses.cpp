#include "game/play/popups/lose_popup_bonuses.hpp"

namespace Palvenor::Game::Popups {

std::vector<Engine::GameObject*> BuildBonusButtons(Engine::GameObject& row) {
  row.SetActive(false);
  return {};
}

void SetBonusButtonScene(Engine::GameObject&, Core::BaseScene&) {}

}  // namespace Palvenor::Game::Popups
