#pragma once
// The popup before a level: the level's number and the stars it has earned, the three pre-level
// bonus buttons, where the player stands on the win-streak ladder, and the Play button that
// starts the level. It opens on the map and, after a win, over the level-play screen; closing it
// there leads back to the map. It reads all it shows from the app manager and the store.
//
// WinStreakPopup explains the ladder and marks the step the player has reached.

#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/play/popups/bonus_selection_button.hpp"

namespace Palvenor::Game::Popups {

class StartLevelPopup final : public Core::Popup {
  LUMI_COMPONENT(StartLevelPopup)
 public:
  static constexpr const char* kTemplate = "Popups/StartLevelPopup";
  static constexpr const char* kWinStreakPopup = "Popups/WinStreakPopup";

  Engine::Ref<Engine::Text> titleText;
  // Star i shows when i is below the level's stored stars.
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  // The win streak's pictures, one for every step from 0 to the ladder's length.
  std::vector<std::string> winStreakRewardIcons;
  std::vector<std::string> winStreakScaleIcons;
  std::vector<Engine::Ref<UI::BonusSelectionButton>> bonusSelectionButtons;
  Engine::Ref<Engine::Image> winStreakRewardIcon;
  Engine::Ref<Engine::Image> winStreakProgressScale;
  Engine::Ref<Engine::Text> winStreakProgressText;
  Engine::Ref<Engine::GameObject> winStreakRoot;

  // Starts the level: the state switches to level play and the popup closes.
  void Play();
  // Closes the popup; over level play it leads back to the map.
  void Close() override;
  void ShowWinStreakPopup();
  // Every bonus button shows its stored count again.
  void UpdateBonusesCount();

 protected:
  void Start() override;

 private:
  void SetUpWinStreak();
  Engine::Task<> OpenWinStreakPopup();
  // No more presses once the popup closes: Play or Close has decided.
  void StopTakingPresses();

  bool closing_ = false;
};

class WinStreakPopup final : public Core::Popup {
  LUMI_COMPONENT(WinStreakPopup)
 public:
  // Mark i stands for step i + 1.
  std::vector<Engine::Ref<Engine::GameObject>> selectedRewardFlags;

  // The explanation's play button starts nothing; it closes the explanation.
  void OnPlayButtonPressed() {}
  void OnContinuePressed();

 protected:
  void Start() override;
};

}  // namespace Palvenor::Game::Popups
