#pragma once
// Points the player at the home screen's rewarded-ads button by darkening everything else, and
// waits until the player has used it. Two triggers, each firing once for good: the early-game
// one while the next level lies inside a configured band, and the no-booster one once the player
// has run out of a Bomb, Lollipop or ColorBomb. Both want a rewarded ad left today.

#include <string_view>

#include "engine/task/task.hpp"
#include "game/menus/tutorials/control_highlight.hpp"
#include "game/player/rewarded_ad_tutorial_hook.hpp"
#include "game/player/rewarded_ad_tutorial_triggers.hpp"

namespace Palvenor::Game::Tutorials {

class RewardedAdTutorial : public Engine::Component, public IRewardedAdTutorial {
  LUMI_COMPONENT(RewardedAdTutorial)
 public:
  static constexpr std::string_view kOnStartAfterKey =
      Common::RewardedAdTutorialTriggers::kOnStartAfterKey;
  static constexpr std::string_view kHasNotBoosterKey =
      Common::RewardedAdTutorialTriggers::kHasNotBoosterKey;

  // Kept by the screens that run the check; cleared by the check when no trigger fires.
  bool ShownInCurrentSession = false;
  Engine::Ref<Engine::GameObject> button;
  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::GameObject> hand;
  // The words on the overlay, kept beside the button.
  Engine::Ref<Engine::GameObject> words;

  static bool ShouldShowRewardedAdTutorial();
  static bool ShouldShowRewardedAdTutorialIfNoBoosters();
  static bool HasNotBooster(Common::BoosterType boosterType);

  Engine::Task<> CheckTutorial();
  Engine::Task<> StartTutorial();
  void EndTutorial() override;
  void SetTutorialActive(bool active) override { isTutorialActive_ = active; }
  bool IsHighlighted() const { return highlight_.IsRaised(); }

 protected:
  void Update() override { highlight_.FollowControl(hand.TryGet(), words.TryGet()); }
  void OnDestroy() override { EndTutorial(); }

 private:
  bool IsButtonShown() const;

  ControlHighlight highlight_;
  bool isTutorialActive_ = false;
};

}  // namespace Palvenor::Game::Tutorials
