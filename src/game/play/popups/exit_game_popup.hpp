#pragma once
// Asks whether to leave the level. When leaving would end a win streak or drop the level's
// bonus-rush points, it says so, with the streak's reward and the points at stake; leaving resets
// the streak and returns to the map, once however often the button is pressed.

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Game {

class ExitGamePopup final : public Core::Popup {
  LUMI_COMPONENT(ExitGamePopup)
 public:
  static constexpr const char* kTemplate = "Popups/ExitGamePopup";
  static constexpr double kWarningPopSeconds = 1.4;

  // Makes leaving one-shot.
  bool actionStarted = false;
  Engine::Ref<Engine::GameObject> warningLoseEventsProgressPanel;
  // The reward picture of each win-streak step, the first step's first.
  std::vector<std::string> winStreakRewardIcons;
  Engine::Ref<Engine::Image> winStreakIcon;
  // The plain question, shown when nothing is at stake.
  Engine::Ref<Engine::GameObject> casualWarningTextObject;
  Engine::Ref<Engine::Text> warningLoseEventsText;
  Engine::Ref<Engine::Image> bonusRushIcon;
  Engine::Ref<Engine::Text> earnedBonusRushText;

  void OnExitButtonPressed();
  void OnCloseButtonPressed() { Close(); }
  void OnResumeButtonPressed() { Close(); }

 protected:
  void Start() override;

 private:
  void ShowWarning(int streakStep, bool rush, int rushPoints);
};

void RegisterExitGamePopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game
