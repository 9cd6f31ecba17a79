#pragma once
// The overlays of the home screen's two tours, the season pass's and the rewarded ads': each a
// dark cover over the whole menu with its words and a pointing hand, hidden until its tutorial
// lifts its button above it.

#include "engine/scene/game_object.hpp"

namespace Palvenor::Game {

class MenuSceneHomeScreen;
class RewardedAdWidget;

// Adds the two tutorials to the home screen and their overlays to the menu's area, over
// everything the menu shows.
void BuildHomeTours(Engine::GameObject& area, MenuSceneHomeScreen& home, RewardedAdWidget& ads);

}  // namespace Palvenor::Game
