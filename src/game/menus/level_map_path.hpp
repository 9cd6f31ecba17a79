#pragma once
// Lays the map out: the level buttons climb a winding path from level 1 at the bottom, stepping
// stones join each level to the next, and the garden's scenes lie behind them for the map's
// whole height. It sizes the scrolled content to fit, and runs once, when the map is built.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/menus/map_scenery.hpp"

namespace Palvenor::Game {

class LevelMapPath : public Engine::Component {
  LUMI_COMPONENT(LevelMapPath)
 public:
  float levelSpacing = 340;   // height between two levels
  float swing = 250;          // how far the path sways from the middle
  float turnPerLevel = 0.9f;  // radians of the sway from one level to the next
  float bottomMargin = 420;   // below level 1, where the gate stands
  float topMargin = 660;      // above the last level, where the shrine stands
  int stonesBetween = 3;
  std::string stoneSprite;

  // Where the stones and the garden are drawn; both lie behind the buttons.
  Engine::Ref<MapScenery> stones;
  Engine::Ref<MapScenery> scenery;

  // The point of the path at a level number (fractions lie between levels), from the content's
  // bottom middle.
  glm::vec2 PointAt(float level) const;
  // Places the buttons (the level-1 button first) and sizes the content for them.
  void Lay(const std::vector<Engine::GameObject*>& buttons);
};

}  // namespace Palvenor::Game
