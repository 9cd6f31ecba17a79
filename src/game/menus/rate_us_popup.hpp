#pragma once
// Asks the player to rate the game after a won review level: rating opens the store page and is
// remembered, so the question is not asked again; closing leaves it for a later review level.

#include <string_view>

#include "game/core/popup.hpp"

namespace Palvenor::Game::Popups {

class RateUsPopup : public Core::Popup {
  LUMI_COMPONENT(RateUsPopup)
 public:
  static constexpr const char* kTemplate = "Popups/RateUsPopup";
  static constexpr std::string_view kAlreadyRatedKey = "App_Already_Rated";

  void Rate();
  void OnCloseButtonPressed() { Close(); }
};

void RegisterRateUsPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
