#pragma once
// Introduces the season pass once per player. On the home screen it darkens everything but the
// season-pass button and points a hand at it; once the player has opened the season-pass screen
// with that button, it runs the screen's guided tour, which marks the tutorial completed at its
// end. A player who has already claimed a garden prize of the season is taken as knowing it.

#include <string_view>

#include "engine/task/task.hpp"
#include "game/menus/tutorials/control_highlight.hpp"

namespace Palvenor::Game::Tutorials {

class SeasonPassTutorial : public Engine::Component {
  LUMI_COMPONENT(SeasonPassTutorial)
 public:
  static constexpr std::string_view SeasonPassSaveKey = "SeasonPass_Tutorial_Completed";
  // From the click to the tour: the screen has opened and settled by then.
  static constexpr double kTourDelaySeconds = 1;

  // The home screen's season-pass button, with its AnimatedButton.
  Engine::Ref<Engine::GameObject> button;
  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::GameObject> hand;
  // The words on the overlay, kept beside the button.
  Engine::Ref<Engine::GameObject> words;

  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();
  // The tutorial; ends at once when there is nothing to show, and also when the button is not
  // on screen or no season-pass screen opened from it.
  Engine::Task<> StartTutorial();

 protected:
  void Update() override { highlight_.FollowControl(hand.TryGet(), words.TryGet()); }
  void OnDestroy() override { highlight_.Lower(panel.TryGet(), hand.TryGet()); }

 private:
  ControlHighlight highlight_;
};

}  // namespace Palvenor::Game::Tutorials
