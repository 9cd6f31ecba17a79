#pragma once
// The bonus rush's templates: its three popups, and the scale on the home screen's rush panel.

#include "engine/core/world.hpp"

namespace Palvenor::Game {

class BonusRushScalePanel;

void RegisterBonusRushTemplates(Engine::World& world);
// Turns the home screen's rush panel (its "Icon", "Title" and "Bar" with its "Count") into a
// scale with the step's prize, the time left and the flying marker of earned points.
BonusRushScalePanel& AddHomeScalePanel(Engine::GameObject& panel);

}  // namespace Palvenor::Game
