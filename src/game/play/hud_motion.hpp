#pragma once
// The HUD's small motions, built once and played by every copy: a counter or icon that pops
// (grows past its size and settles) when its trigger is set.

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game {

// A controller whose one trigger pops the object it animates.
std::shared_ptr<const Engine::AnimatorController> PopController(const std::string& trigger);
// Gives the object a pop on the trigger.
Engine::Animator& PopMotion(Engine::GameObject& object, const std::string& trigger);

}  // namespace Palvenor::Game
