#pragma once
// The kit's shared motions, built once and played by every copy: a popup overshoots and settles
// as it opens and shrinks and fades on "Close"; a button squashes and springs back on "Pressed".

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game::skin {

inline constexpr const char* kPressedTrigger = "Pressed";

std::shared_ptr<const Engine::AnimatorController> PopupMotionController();
std::shared_ptr<const Engine::AnimatorController> ButtonMotionController();

// Gives a popup's root the shared open and close motion (and the group that fades it).
Engine::Animator& PopupMotion(Engine::GameObject& root);
// Gives a button the shared squash.
Engine::Animator& ButtonMotion(Engine::GameObject& button);

}  // namespace Palvenor::Game::skin
