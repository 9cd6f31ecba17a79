#pragma once
// The banner of the bonus phase after a win, while the moves left turn into special pieces; it
// closes itself after a second and a half.

#include "engine/task/task.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Game {

class SpecialCandiesAwardPopup final : public Core::Popup {
  LUMI_COMPONENT(SpecialCandiesAwardPopup)
 public:
  static constexpr const char* kTemplate = "Popups/SpecialCandiesAwardPopup";
  static constexpr double kShowSeconds = 1.5;

  Engine::Task<> AutoClose();

 protected:
  void Start() override { AutoClose().Forget(); }
};

void RegisterSpecialCandiesAwardPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game
