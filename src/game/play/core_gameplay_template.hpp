#pragma once
// The level-play screen's root, "CoreGameplay", which the state switcher makes the first time the
// game enters level play: the camera, the board, the HUD above it, the booster bar's place below
// it, the booster overlay and the screen's controller. Also the HUD's own templates: the goal
// widget, the score goal and the compliment banner.

#include <string>

namespace Palvenor::Engine {
class GameObject;
class Text;
class World;
}  // namespace Palvenor::Engine

namespace Palvenor::Game {

// The level's tutorials, built into the screen's root when the game registers them.
inline constexpr const char* kLevelTutorialsTemplate = "CoreGameplay/Tutorials";

// Every template of the level-play screen.
void RegisterCoreGameplayTemplate(Engine::World& world);
// The goal widget alone, for worlds that show goals without the screen.
void RegisterGoalWidgetTemplate(Engine::World& world);
// The score to reach, drawn the same way wherever goals are shown: a star with the score beside
// it, as wide as they are; returns the score's label.
Engine::Text& BuildScoreGoal(Engine::GameObject& parent, std::string name, float starSize,
                             float textSize);

}  // namespace Palvenor::Game
