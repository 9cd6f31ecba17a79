#pragma once
// Explains the season pass in five pictures that appear one after another; it can be closed only
// once all five are shown, so a hasty tap does not skip the lesson.

#include <array>

#include "game/core/popup.hpp"

namespace Trellowin::Scripts::Game::Popups::SeasonPass {

namespace Core = Palvenor::Core;
namespace Engine = Palvenor::Engine;

class SeasonPassHelpPopup : public Core::Popup {
  LUMI_COMPONENT(SeasonPassHelpPopup)
 public:
  static constexpr const char* kTemplate = "Popups/SeasonPassHelpPopup";
  static constexpr double kFirstStepSeconds = 0.5;
  static constexpr double kStepSeconds = 0.75;
  static constexpr const char* kStepSound = "SeasonPassStep";

  Engine::Ref<Engine::GameObject> step1;
  Engine::Ref<Engine::GameObject> step2;
  Engine::Ref<Engine::GameObject> step3;
  Engine::Ref<Engine::GameObject> step4;
  Engine::Ref<Engine::GameObject> step5;
  bool canBeClosed = false;

  Engine::Task<> ShowSteps();
  void OnCloseButtonPressed() {
    if (canBeClosed) Close();
  }

 protected:
  void Start() override { ShowSteps().Forget(); }
};

}  // namespace Trellowin::Scripts::Game::Popups::SeasonPass
