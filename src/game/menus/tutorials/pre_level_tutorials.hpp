#pragma once
// The two short tutorials of the pre-level popup, each a component of the popup that starts
// itself when the popup first shows and runs once per installation. BonusesTutorial, when the
// bonuses open, hands the player a pack of each bonus that is used up and lifts the bonus buttons
// (and later the colour bomb) above a dark cover for a few seconds. WinStreakTutorial, once the
// bonuses have been introduced, lifts the win-streak block with an arrow over its info button
// and waits for the player to tap it.
//
// Lifting a control draws it above the cover, over the popup it stands on; only the win streak's
// info button takes taps there, and a tap anywhere else goes to the cover. What was added goes
// again when the step ends. When the popup closes early it takes the tutorial with it, and the
// tutorial runs again next time.

#include <string_view>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/raised_control.hpp"
#include "game/menus/start_level_popup.hpp"

namespace Palvenor::Game::Popups {

class BonusesTutorial final : public Engine::Component {
  LUMI_COMPONENT(BonusesTutorial)
 public:
  static constexpr std::string_view BonusesSaveKey = "Bonuses_Tutorial_Completed";
  static constexpr double kStepSeconds = 5;
  static constexpr int kRaisedOrder = 1;

  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::GameObject> textLabelStep1;
  Engine::Ref<Engine::GameObject> textLabelStep2;
  Engine::Ref<Engine::GameObject> _bonusesPanel;
  Engine::Ref<Engine::GameObject> _colorBomb;
  // The popup whose bonus counts are shown again after the gift.
  Engine::Ref<StartLevelPopup> popup;

  Engine::Task<> StartTutorial();
  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();

 protected:
  void Start() override;

 private:
  Core::RaisedControl _bonusesCanvas;
};

class WinStreakTutorial final : public Engine::Component {
  LUMI_COMPONENT(WinStreakTutorial)
 public:
  static constexpr std::string_view WinStreakSaveKey = "WinStreak_Tutorial_Completed";
  static constexpr int kRaisedOrder = 1;
  // The info button takes touches before the rest of the lifted block.
  static constexpr int kButtonOrder = 2;
  // The arrow nods towards the button.
  static constexpr float kArrowBob = 18;
  static constexpr double kArrowBobSeconds = 0.45;

  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::GameObject> textLabelStep1;
  Engine::Ref<Engine::GameObject> tutorialArrow;
  Engine::Ref<Engine::GameObject> _winStreakPanel;
  Engine::Ref<Core::AnimatedButton> winStreakInfoButton;

  Engine::Task<> StartTutorial();
  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();

 protected:
  void Start() override;

 private:
  Core::RaisedControl _winStreakCanvas;
  Core::RaisedControl _buttonGraphicRaycaster;
  glm::vec2 arrowRest_{0, 0};

  void Bob(bool on);
};

}  // namespace Palvenor::Game::Popups
