#pragma once
// The home screen's rewarded ads: a side button, shown while today's quota of three ads is not
// used up, opens a popup that shows the ads left today, the prizes still to come and a button
// that plays an ad when the ad service has one ready. Each ad watched to the end pays the next
// prize of the day through the reward popup, moves the progress bar on, and the popup closes
// itself once no ad is left for the day.

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/player/ads_lifecycle_manager.hpp"
#include "game/player/app_manager_hooks.hpp"
#include "game/player/rewarded_ad_tutorial_hook.hpp"

namespace Palvenor::Game {

class RewardedAdsPopup : public Core::Popup {
  LUMI_COMPONENT(RewardedAdsPopup)
 public:
  static constexpr const char* kTemplate = "Popups/RewardedAdsPopup";
  static constexpr double kSliderSeconds = 1;

  // Ads rewarded today, from 0 to the daily quota.
  Engine::Ref<Engine::Slider> progressSlider;
  Engine::Ref<Engine::GameObject> playAdsButton;
  Engine::Ref<Engine::GameObject> loadingLabel;
  // Ads left today, as left/quota.
  Engine::Ref<Engine::Text> progressText;
  // Row i stands for the i-th ad of the day.
  std::vector<Engine::Ref<Engine::GameObject>> rewards;

  void ShowAd();
  void UpdateProgressText();
  void UpdateRewards();
  void OnCloseButtonPressed() { Close(); }

  // The ad service's notices, as the ads manager hands them on.
  void OnAdAvailabilityChanged(const AdAvailability& notice);
  void OnAdRewarded(const AdReward& reward);

 protected:
  void Start() override;

 private:
  void ShowReadiness();
  Engine::Task<> PayReward();
  void OnSliderArrived();
};

// The rewarded-ads button of the home screen. It stays on an object that is always shown and
// shows or hides its button.
class RewardedAdWidget : public Engine::Component, public IRewardedAdButton {
  LUMI_COMPONENT(RewardedAdWidget)
 public:
  // The scene the popup opens on.
  Engine::Ref<Core::BaseScene> scene;
  Engine::Ref<Engine::GameObject> button;
  // The tutorial that points at the button (an IRewardedAdTutorial); when unset, the first one
  // in the world, if any.
  Engine::Ref<Engine::Component> rewardedAdTutorial;

  void UpdateButtonState() override;
  void ShowRewardedAd() { ShowRewardedAdAsync().Forget(); }
  Engine::Task<> ShowRewardedAdAsync();

 protected:
  void Start() override { UpdateButtonState(); }

 private:
  IRewardedAdTutorial* Tutorial() const;
};

void RegisterRewardedAdsTemplates(Engine::World& world);
// The home screen's side button for the rewarded ads, added to a column of side buttons; the
// widget sits on the column, which is always shown.
RewardedAdWidget& AddRewardedAdButton(Engine::GameObject& column,
                                      Engine::Ref<Core::BaseScene> scene);

}  // namespace Palvenor::Game
