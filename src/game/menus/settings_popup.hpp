#pragma once
// The menu's settings: the sound and music switches, each stored the moment it is pressed, a
// help link to the bug-report page that names the game's version, and a way to rate the game.

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/popup.hpp"
#include "game/core/screen/version_number_text.hpp"

namespace Palvenor::Game::Popups {

class SettingsPopup : public Core::Popup {
  LUMI_COMPONENT(SettingsPopup)
 public:
  static constexpr const char* kTemplate = "Popups/SettingsPopup";

  Engine::Ref<Engine::Image> soundButtonImage;
  Engine::Ref<Engine::Image> musicButtonImage;
  std::string musicOnImage;
  std::string musicOffImage;
  std::string soundOnImage;
  std::string soundOffImage;
  // The popup keeps a notification choice of its own; nothing stores it or acts on it, so the
  // template shows no slider for it.
  Engine::Ref<Engine::Slider> notificationsSlider;
  Engine::Ref<VersionNumberText> versionNumber;
  int currentSound = 0;
  int currentMusic = 0;
  int currentNotifications = 0;

  void OnSoundButtonPressed();
  void OnMusicButtonPressed();
  void OnSaveButtonPressed();
  void OnNotificationSliderValueChanged();
  void OnHelpButtonPressed();
  void RateUs();
  // Progress is never reset from here; the template shows no such button.
  void OnResetProgressButtonPressed() {}
  void OnCloseButtonPressed() { Close(); }

 protected:
  void Start() override;

 private:
  void ShowSwitches();
};

void RegisterSettingsPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
