#pragma once
// The season pass's button on the home screen: the time left in the season, a bar of the stars
// inside the current step, a badge with the prizes waiting to be claimed and a claim marker
// (the emblem shining).
// While prizes wait it wiggles every five seconds, one wiggle at a time; a press opens the
// season-pass screen.

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/base_scene.hpp"

namespace Palvenor::Game::Popups {

class SeasonPassButton : public Engine::Component {
  LUMI_COMPONENT(SeasonPassButton)
 public:
  static constexpr const char* kSeasonPassPopup = "Popups/SeasonPassPopup";
  static constexpr double kWiggleEverySeconds = 5;
  static constexpr float kWiggleDegrees = 4;
  static constexpr double kWiggleTurnSeconds = 0.3;
  static constexpr double kWiggleBackAfterSeconds = 0.31;
  static constexpr double kWiggleEndSeconds = 1;

  Engine::Ref<Engine::Text> leftTimeLabel;
  Engine::Ref<Engine::Slider> progressSlider;
  // The stars inside the step and the step's need, on the bar; empty once no more are needed.
  Engine::Ref<Engine::Text> progressLabel;
  Engine::Ref<Core::BaseScene> parentScene;
  Engine::Ref<Engine::GameObject> notificationCounter;
  Engine::Ref<Engine::Text> notificationCountLabel;
  Engine::Ref<Engine::GameObject> claimButton;

  void UpdateProgress();
  void UpdateCount(int count);
  void UpdateTimer();
  void ButtonPressed() { ShowSeasonPassPopup().Forget(); }
  Engine::Task<> ShowSeasonPassPopup();

  bool IsWiggleScheduled() const { return wiggleScheduled_; }

 protected:
  void Start() override;
  void Update() override { UpdateTimer(); }
  void OnDestroy() override { StopWiggle(); }

 private:
  void Wiggle();
  void StopWiggle();

  bool wiggleScheduled_ = false;
};

// Turns a home-screen side button into the season pass's: its emblem, time, bar, badge and
// claim marker, opening the season-pass screen on the scene.
SeasonPassButton& BuildSeasonPassButton(Engine::GameObject& button, Core::BaseScene& scene);

}  // namespace Palvenor::Game::Popups
