#pragma once
// The menu scene's screens: its popups as templates, and the canvas with the pager that holds
// the home screen and the level map over the tab bar that turns between them.

namespace Palvenor::Engine {
class GameObject;
class World;
}  // namespace Palvenor::Engine

namespace Palvenor::Game {

class MenuScene;

inline constexpr int kHomePage = 0;
inline constexpr int kLevelMapPage = 1;

void RegisterMenuTemplates(Engine::World& world);
// Fills the menu scene's canvas; the level map's page is returned empty, for the map to fill.
Engine::GameObject& BuildMenuCanvas(Engine::GameObject& canvas, MenuScene& scene);

}  // namespace Palvenor::Game
