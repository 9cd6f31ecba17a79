/*
 * Keeps a working copy of the sound and music choices, read from the stored preferences when the
 * popup starts. A press flips one copy, redraws both switches and hands both values to the sound
 * manager.
 */
#include "game/menus/settings_popup.hpp"

#include "engine/core/services.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/player/link_settings.hpp"
#include "game/player/rate_helper.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr int kOn = 1;
constexpr int kOff = 0;

// Any value other than 1 counts as off, here and in the pictures, so a stored 5 shows as off and
// the first press turns it into 1.
int Flipped(int value) {
  return value == kOn ? kOff : kOn;
}

}  // namespace

void SettingsPopup::Start() {
  currentSound = static_cast<int>(Engine::Prefs().GetInt(Core::kSoundEnabledKey, kOff));
  currentMusic = static_cast<int>(Engine::Prefs().GetInt(Core::kMusicEnabledKey, kOff));
  ShowSwitches();
}

void SettingsPopup::ShowSwitches() {
  if (auto* image = soundButtonImage.TryGet())
    image->SetSprite(currentSound == kOn ? soundOnImage : soundOffImage);
  if (auto* image = musicButtonImage.TryGet())
    image->SetSprite(currentMusic == kOn ? musicOnImage : musicOffImage);
}

void SettingsPopup::OnSoundButtonPressed() {
  currentSound = Flipped(currentSound);
  ShowSwitches();
  OnSaveButtonPressed();
}

void SettingsPopup::OnMusicButtonPressed() {
  currentMusic = Flipped(currentMusic);
  ShowSwitches();
  OnSaveButtonPressed();
}

void SettingsPopup::OnSaveButtonPressed() {
  auto* sound = Core::SoundManager::instance.TryGet();
  // Without a sound manager the pictures have already changed, but the choice goes no further than
  // this popup.
  if (!sound) return;
  sound->SetSoundEnabled(currentSound == kOn);
  sound->SetMusicEnabled(currentMusic == kOn);
}

void SettingsPopup::OnNotificationSliderValueChanged() {
  if (auto* slider = notificationsSlider.TryGet())
    currentNotifications = static_cast<int>(slider->Value());
  OnSaveButtonPressed();
}

void SettingsPopup::OnHelpButtonPressed() {
  const auto* version = versionNumber.TryGet();
  // With no version label the link is built from an empty version.
  OpenUrl(LinkSettings::Load().BugReportUrl(version ? version->BundleVersion : std::string()));
}

void SettingsPopup::RateUs() {
  if (auto* rate = RateHelper::Instance()) rate->RateUs();
}

}  // namespace Palvenor::Game::Popups
