#pragma once
// The terms-of-use popup of the very first start: its continue button shows only while the
// agreement toggle is on, and its link opens the terms and privacy page.

#include "engine/ui/toggle.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Game::Popups {

class ConsentPopup : public Core::Popup {
  LUMI_COMPONENT(ConsentPopup)
 public:
  static constexpr const char* kTemplate = "Popups/ConsentPopup";

  Engine::Ref<Core::AnimatedButton> button;
  Engine::Ref<Engine::Toggle> toggle;

  void UpdateButton();
  void OpenLinks();
  void OnContinuePressed() { Close(); }

 protected:
  void Start() override;
};

void RegisterConsentPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
