#pragma once
// A plain message: a title, a paragraph, an OK button and a close button, both of which close it.
// The level map and the level-play screen show it when there is nothing else to offer.

#include <string_view>

#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Popups {

class AlertPopup : public Core::Popup {
  LUMI_COMPONENT(AlertPopup)
 public:
  static constexpr const char* kTemplate = "Popups/AlertPopup";

  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> bodyText;

  void SetTitle(std::string_view text) { titleText->SetText(text); }
  void SetText(std::string_view text) { bodyText->SetText(text); }
  void OnButtonPressed() { Close(); }
  void OnCloseButtonPressed() { Close(); }
};

// A popup that nothing opens; it shares the popup contract and has no setters of its own.
class LoadingPopup : public Core::Popup {
  LUMI_COMPONENT(LoadingPopup)
};

}  // namespace Palvenor::Game::Popups
