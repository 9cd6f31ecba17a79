#pragma once
// Where the HUD and the booster bar stand on the level-play screen: in the bands the board's
// camera keeps free above and below the widest board, inside the screen's safe area, shrunk
// when a band is lower than they are drawn.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/math.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game {

namespace Common {
class GameBoard;
}

// One band in canvas units, the canvas's centre at 0 and y up.
struct Band {
  float bottom = 0;
  float top = 0;
  float scale = 1;  // the content's scale, so that its drawn height fits
  float Height() const { return top - bottom; }
};

struct PlayBands {
  Band hud;
  Band booster;
};

// The bands of a screen: its size and safe area in pixels (x, y from the top left, width,
// height), the canvas units a pixel spans (a tablet's canvas keeps the reference height, a
// phone's the reference width), the camera's half height and the widest board's top and bottom
// in world units, the camera at 0, and the heights the HUD and the booster bar are drawn at.
PlayBands LayOutBands(Engine::ImageSize screen, glm::vec4 safeArea, float unitsPerPixel,
                      float cameraHalfHeight, float boardTop, float boardBottom, float hudHeight,
                      float boosterHeight);

// Keeps the HUD and booster areas in their bands as the screen or the board's camera changes.
class PlayLayout : public Engine::Component {
  LUMI_COMPONENT(PlayLayout)
 public:
  static constexpr float kHudHeight = 470;
  static constexpr float kBoosterHeight = 330;
  // The width the HUD and the booster bar are drawn at, that of the reference canvas.
  static constexpr float kCanvasWidth = 1080;

  Engine::Ref<Common::GameBoard> board;
  Engine::Ref<Engine::GameObject> hudArea;
  Engine::Ref<Engine::GameObject> boosterArea;

  void Apply();

 protected:
  void OnEnable() override { SetUpdating(true); }
  void Update() override { Apply(); }

 private:
  PlayBands bands_;
};

}  // namespace Palvenor::Game
