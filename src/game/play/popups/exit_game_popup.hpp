#pragma once
// Asks whether to leave the level. When leaving would end a win streak or drop the level's
// bonus-rush points, it says so, with the streak's reward and the points at stake; leaving resets
// the streak and returns to the map, once however often the button is pressed.

#include "game/core/popup.hpp"
#include "game/play/popups/lose_events_warning.hpp"

namespace Palvenor::Game {

class ExitGamePopup final : public Core::Popup, public Popups::LoseEventsWarning {
  LUMI_COMPONENT(ExitGamePopup)
 public:
  static constexpr const char* kTemplate = "Popups/ExitGamePopup";

  // Makes leaving one-shot.
  bool actionStarted = false;
  // The plain question, shown when nothing is at stake.
  Engine::Ref<Engine::GameObject> casualWarningTextObject;

  void OnExitButtonPressed();
  void OnCloseButtonPressed() { Close(); }
  void OnResumeButtonPressed() { Close(); }

 protected:
  void Start() override;
};

void RegisterExitGamePopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game
