#pragma once
// The view of one conveyor cell: of its ten belt pieces (straights, corners and ends) it shows
// the one that fits the cell's conveyor neighbours and the way its path runs, and lays the
// sliding arrows of that way over it. Its eight arrow objects stay hidden; the belt's own arrows
// show the way.

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game {

namespace Common {
struct Level;
}

class TransporterSpriteHelper final : public Engine::Component {
  LUMI_COMPONENT(TransporterSpriteHelper)
 public:
  // From a cell to the next cell of its path; clockwise on screen in this order.
  enum class MoveDirection : int { Right = 0, Down = 1, Left = 2, Up = 3 };

  // The belt pieces. A corner is named by where it stands in a ring: LD the top-left corner
  // (it joins right and down), RD the top-right, RU the bottom-right, LU the bottom-left. An end
  // is named by its cap: EndL is capped at the left and joins the cell to its right.
  Engine::Ref<Engine::GameObject> PlatformLineH;
  Engine::Ref<Engine::GameObject> PlatformLineV;
  Engine::Ref<Engine::GameObject> PlatformAngleRD;
  Engine::Ref<Engine::GameObject> PlatformAngleRU;
  Engine::Ref<Engine::GameObject> PlatformAngleLD;
  Engine::Ref<Engine::GameObject> PlatformAngleLU;
  Engine::Ref<Engine::GameObject> PlatformEndL;
  Engine::Ref<Engine::GameObject> PlatformEndR;
  Engine::Ref<Engine::GameObject> PlatformEndU;
  Engine::Ref<Engine::GameObject> PlatformEndD;
  // Always hidden.
  Engine::Ref<Engine::GameObject> PlatformArrowR;
  Engine::Ref<Engine::GameObject> PlatformArrowL;
  Engine::Ref<Engine::GameObject> PlatformArrowU;
  Engine::Ref<Engine::GameObject> PlatformArrowD;
  Engine::Ref<Engine::GameObject> PlatformArrowRD;
  Engine::Ref<Engine::GameObject> PlatformArrowRU;
  Engine::Ref<Engine::GameObject> PlatformArrowLD;
  Engine::Ref<Engine::GameObject> PlatformArrowLU;
  // The arrows that slide along the shown piece (a BeltFlow).
  Engine::Ref<Engine::GameObject> Flow;

  // Shows the one belt piece for the cell and its direction, and the arrows along it; hides the
  // other pieces and every arrow object. A direction outside the four shows no piece.
  void SetSprite(int x, int y, MoveDirection direction, const Common::Level& level);
  // The cell lies on the board and its level cell is a conveyor of either way.
  static bool IsTransporter(int x, int y, const Common::Level& level);
  static int GetIDX(int x, int y, const Common::Level& level);

 protected:
  // A cell taken from its pool starts as a plain straight until its conveyor sets it.
  void OnEnable() override;

 private:
  using Part = Engine::Ref<Engine::GameObject> TransporterSpriteHelper::*;
  // Shows the piece (none for a null member) and its arrows, hides the rest.
  void ShowOnly(Part piece, MoveDirection direction);
};

}  // namespace Palvenor::Game
