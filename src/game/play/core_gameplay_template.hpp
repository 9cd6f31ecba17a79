#pragma once
// The level-play screen's root, "CoreGameplay", which the state switcher makes the first time the
// game enters level play: the camera, the board, the HUD above it, the booster bar's place below
// it, the booster overlay and the screen's controller. Also the HUD's own templates: the goal
// widget and the compliment banner.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game {

// The level's tutorials, built into the screen's root when the game registers them.
inline constexpr const char* kLevelTutorialsTemplate = "CoreGameplay/Tutorials";

// Every template of the level-play screen.
void RegisterCoreGameplayTemplate(Engine::World& world);
// The goal widget alone, for worlds that show goals without the screen.
void RegisterGoalWidgetTemplate(Engine::World& world);

}  // namespace Palvenor::Game
