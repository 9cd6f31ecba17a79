/*
 * Shows the stored sound and music switches and lends the HUD's pause button to the popup canvas
 * while the popup is open. Start takes the button, and ReturnSettingsButton gives it back, either
 * on the way to the leave question or when the popup is destroyed.
 */
#include "game/play/popups/in_game_settings_popup.hpp"

#include "engine/core/world.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sprite_swapper.hpp"
#include "game/play/popups/exit_game_popup.hpp"

namespace Palvenor::Game {
namespace {

void ShowSwitch(const Engine::Ref<Core::AnimatedButton>& button, std::string_view key) {
  auto* shown = button.TryGet();
  auto* swapper = shown ? shown->GetComponent<Core::SpriteSwapper>() : nullptr;
  if (swapper)
    swapper->SetEnabled(Engine::Prefs().GetInt(key, Core::kSwitchOff) == Core::kSwitchOn);
}

}  // namespace

void InGameSettingsPopup::Start() {
  UpdateButtons();
  // Drawn above this popup and its backdrop, the pause button closes the popup it opened.
  auto* settingsButton = GetWorld().Find(kSettingsButtonName);
  auto* scene = parentScene.TryGet();
  auto* popupCanvas = scene ? scene->canvas.TryGet() : nullptr;
  if (settingsButton && popupCanvas) {
    settingsButton_ = *settingsButton;
    // The old parent must be noted before the move, as it is the only record of where the button
    // belongs.
    settingsButtonHome_ = settingsButton->Parent();
    settingsButton->SetParent(&popupCanvas->GetGameObject(), true);
    settingsButton->SetAsLastSibling();
  }
}

void InGameSettingsPopup::OnDestroy() {
  ReturnSettingsButton();
  Popup::OnDestroy();
}

void InGameSettingsPopup::ReturnSettingsButton() {
  auto* button = settingsButton_.TryGet();
  auto* home = settingsButtonHome_.TryGet();
  if (button && home) button->SetParent(home, true);
  // Clearing the reference makes a second call do nothing, so OnDestroy can follow
  // OnExitButtonPressed without moving the button again.
  settingsButton_ = nullptr;
}

void InGameSettingsPopup::UpdateButtons() {
  ShowSwitch(soundButton, Core::kSoundEnabledKey);
  ShowSwitch(musicButton, Core::kMusicEnabledKey);
}

// Flips only the sound itself; the template's second click handler swaps the picture.
void InGameSettingsPopup::OnSoundButtonPressed() {
  if (IsClosing()) return;
  if (auto* sound = Core::SoundManager::instance.TryGet()) sound->ToggleSound();
}

void InGameSettingsPopup::OnMusicButtonPressed() {
  if (IsClosing()) return;
  if (auto* sound = Core::SoundManager::instance.TryGet()) sound->ToggleMusic();
}

void InGameSettingsPopup::OnExitButtonPressed() {
  // Once closing, a second press would ask twice.
  if (IsClosing()) return;
  ReturnSettingsButton();
  // Copied before Close, so that opening the next popup does not depend on this popup's own member
  // afterwards.
  Engine::Ref<Core::BaseScene> scene = parentScene;
  Close();
  if (auto* opener = scene.TryGet())
    opener->OpenPopupAsync<ExitGamePopup>(kExitPopupTemplate).Forget();
}

}  // namespace Palvenor::Game
