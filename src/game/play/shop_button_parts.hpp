#pragma once
// The parts that the booster bar's bubbles and the bonus buttons share: a count badge at the
// bubble's lower right with the green plus in the same place, and the burst of gold sparkles
// that a bought pack lands with.

#include <glm/vec2.hpp>

#include "engine/fx/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Game::UI {

struct CountBadge {
  Engine::Text* count = nullptr;
  // The badge that holds the count, and the plus shown while the player owns none.
  Engine::GameObject* countGroup = nullptr;
  Engine::GameObject* plus = nullptr;
};

// The count badge ("Amount") and the plus ("More") over the bubble, both at the offset from its
// centre.
CountBadge AddCountBadge(Engine::GameObject& bubble, glm::vec2 offset);

// The sparkles a bought pack lands with; they wait until they are played.
Engine::UiParticles& AddPackLandingSparkles(Engine::GameObject& bubble);

}  // namespace Palvenor::Game::UI
