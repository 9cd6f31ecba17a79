#pragma once
// What the booster and bonus shops share: the buy button's price beside a coin, and the bought
// pack that flies from the shop's picture onto the button it was bought for, shrinking as it goes
// and drawn over everything on the way.

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/animated_button.hpp"

namespace Palvenor::Game::Popups {

// The price label of a buy button of the given height, with room on its left for a coin.
Engine::Text& CoinPriceOn(Core::AnimatedButton& button, float buttonHeight);

// The flying copy of the picture; it is the caller's to destroy once it has landed.
Engine::GameObject& LaunchBoughtPack(Engine::GameObject& button, const Engine::Image* picture,
                                     const char* name, int sortingOrder, double seconds);

}  // namespace Palvenor::Game::Popups
