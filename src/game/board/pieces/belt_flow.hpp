#pragma once
// The arrows over a conveyor cell: eight frames that slide them half a cell every half second,
// so the way the belt runs reads even while nothing moves on it. The frame follows the time,
// so neighbouring cells stay in step. The arrows stay hidden until the conveyor, which knows
// its path, shows them with their kind and heading.

#include <string>

#include "engine/scene/component.hpp"

namespace Palvenor::Game::Common {

class BeltFlow : public Engine::Component {
  LUMI_COMPONENT(BeltFlow)
 public:
  static constexpr int kFrames = 8;
  static constexpr double kFrameSeconds = 0.0625;

  // The flow sprite's name without its frame number, "Board/BeltFlowStraight".
  std::string kind;

  // Shows the arrows of a kind, turned clockwise on screen by the way in: right 0, down 90,
  // left 180, up 270 degrees.
  void Show(std::string flowKind, float clockwiseDegrees);

 protected:
  void OnEnable() override { SetUpdating(true); }
  void OnDisable() override { SetUpdating(false); }
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace Palvenor::Game::Common
