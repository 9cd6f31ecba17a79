#pragma once
// Lays the map out: the level buttons climb a winding path from level 1 at the bottom, stepping
// stones join each level to the next, and the garden's tiles repeat behind them for the map's
// whole height. It sizes the scrolled content to fit, and runs once, when the map is built.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game {

class LevelMapPath : public Engine::Component {
  LUMI_COMPONENT(LevelMapPath)
 public:
  float levelSpacing = 340;   // height between two levels
  float swing = 250;          // how far the path sways from the middle
  float turnPerLevel = 0.9f;  // radians of the sway from one level to the next
  float bottomMargin = 300;   // below level 1
  float topMargin = 560;      // above the last level
  int stonesBetween = 3;
  float tileHeight = 1320;
  std::string stoneSprite;
  std::string tileSprite;
  glm::vec2 stoneSize{64, 44};

  // Where the stones and the garden go; both lie behind the buttons.
  Engine::Ref<Engine::GameObject> stones;
  Engine::Ref<Engine::GameObject> scenery;

  // The point of the path at a level number (fractions lie between levels), from the content's
  // bottom middle.
  glm::vec2 PointAt(float level) const;
  // Places the buttons (the level-1 button first) and sizes the content for them.
  void Lay(const std::vector<Engine::GameObject*>& buttons);
};

}  // namespace Palvenor::Game
