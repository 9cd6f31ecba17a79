#pragma once
// Lifts one control of the home screen above a tutorial's dark overlay, tappable, and holds still
// the pages it stands on. Lowering destroys exactly what was added and lets the pages move again.
// While a control is lifted the pointing hand follows it, so it stays on the control however the
// layout moves it.

#include "engine/scene/game_object.hpp"
#include "game/core/raised_control.hpp"
#include "game/core/scroll_hold.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Tutorials {

// The home screen's tours point at controls of the home page: a menu left on the level map is
// turned to the home page at once, or the tour's cover would hide a control that is off screen.
void ShowHomePage(Engine::World& world);

class ControlHighlight {
 public:
  static constexpr int kSortingOrder = 1;
  // Where the hand's fingertip rests, at the control's left rim: the hand covers neither the
  // control nor its caption below it.
  static constexpr glm::vec2 kHandOffset{-62, 34};
  // Where the words' centre stands from the control's centre: below and to the left of it, clear
  // of the control and of the hand.
  static constexpr glm::vec2 kWordsOffset{-530, -380};

  // Lifts the control and shows the overlay and the hand. Nothing when one is lifted already.
  void Raise(Engine::GameObject& control, Engine::GameObject* overlay, Engine::GameObject* hand,
             Engine::GameObject* words = nullptr);
  // Destroys the added receiver and canvas and hides the overlay and hand; false, doing
  // nothing more than letting the pages move, when either added component is already gone.
  bool Lower(Engine::GameObject* overlay, Engine::GameObject* hand);
  bool IsRaised() const { return raised_.IsRaised(); }
  // Keeps the hand, and the words when given, by the lifted control; called every frame while it
  // is lifted.
  void FollowControl(Engine::GameObject* hand, Engine::GameObject* words = nullptr) const;

 private:
  Core::RaisedControl raised_;
  Core::ScrollHold still_;
};

}  // namespace Palvenor::Game::Tutorials
