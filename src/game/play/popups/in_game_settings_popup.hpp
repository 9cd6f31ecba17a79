#pragma once
// The pause popup of level play: the sound and music switches and the way out of the level. While
// it is open the HUD's pause button is lifted above it, so a second press of that button closes
// it; a tap on the backdrop closes it too.

#include "game/core/animated_button.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Game {

class InGameSettingsPopup final : public Core::Popup {
  LUMI_COMPONENT(InGameSettingsPopup)
 public:
  static constexpr const char* kTemplate = "Popups/InGameSettingsPopup";
  static constexpr const char* kExitPopupTemplate = "Popups/ExitGamePopup";
  // The HUD's pause button, found by name.
  static constexpr const char* kSettingsButtonName = "SettingsButton";

  // Each carries a SpriteSwapper that shows its switch on or off.
  Engine::Ref<Core::AnimatedButton> soundButton;
  Engine::Ref<Core::AnimatedButton> musicButton;

  // Shows the stored switches; a missing switch shows off.
  void UpdateButtons();
  void OnSoundButtonPressed();
  void OnMusicButtonPressed();
  // Puts the pause button back on the HUD and asks whether to leave the level.
  void OnExitButtonPressed();
  void OnBackgroundClick() override { Close(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The pause button goes back where the HUD keeps it, in the same place on the screen.
  void ReturnSettingsButton();

  Engine::Ref<Engine::GameObject> settingsButton_;
  Engine::Ref<Engine::GameObject> settingsButtonHome_;
};

void RegisterInGameSettingsPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game
