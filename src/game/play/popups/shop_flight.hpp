#pragma once
// A bought pack flies from the shop's picture onto the button it was bought for, shrinking as it
// goes, drawn over everything on the way.

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"

namespace Palvenor::Game::Popups {

// The flying copy of the picture; it is the caller's to destroy once it has landed.
Engine::GameObject& LaunchBoughtPack(Engine::GameObject& button, const Engine::Image* picture,
                                     const char* name, int sortingOrder, double seconds);

}  // namespace Palvenor::Game::Popups
