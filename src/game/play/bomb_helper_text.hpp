#pragma once
// The hint that the bomb-gem mechanic shows for a while when a bomb gem first needs explaining:
// a label over the board that appears, stays ShowTime seconds and goes.

#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "game/board/board_views.hpp"

namespace Palvenor::Game {

class BombHelperText : public Engine::Component, public Common::IBombHint {
  LUMI_COMPONENT(BombHelperText)
 public:
  float ShowTime = 3;
  Engine::Ref<Engine::GameObject> bombHelperText;

  // Shows the label, waits ShowTime and hides it; the wait ends with this object.
  Engine::Task<> Show() override;
};

}  // namespace Palvenor::Game
