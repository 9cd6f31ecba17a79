#pragma once
// What the home screen's rewarded-ads button asks of the tutorial that points at it: the
// tutorial raises the button and waits; a press takes the highlight away, and once the
// rewarded-ads popup has closed the tutorial's wait ends. The tutorial implements it.

namespace Palvenor::Game {

class IRewardedAdTutorial {
 public:
  virtual ~IRewardedAdTutorial() = default;
  // Removes the highlight; nothing when none is up.
  virtual void EndTutorial() = 0;
  // Cleared by the button once its popup has closed, which ends the tutorial's wait.
  virtual void SetTutorialActive(bool active) = 0;
};

}  // namespace Palvenor::Game
