#pragma once
// The pre-level bonus toggles of the lose popup, the same buttons as on the pre-level popup: the
// template builds one per bonus into its row, and the popup hands each its screen.

#include "engine/scene/game_object.hpp"
#include "game/core/base_scene.hpp"

namespace Palvenor::Game::Popups {

// Builds the toggles into the row; returns their objects.
std::vector<Engine::GameObject*> BuildBonusButtons(Engine::GameObject& row);
void SetBonusButtonScene(Engine::GameObject& button, Core::BaseScene& scene);
// The replay the popup starts takes the bonuses its toggles show selected.
void KeepBonusSelections(Engine::GameObject& popup);

}  // namespace Palvenor::Game::Popups
