/*
 * Runs the rewarded-ads popup and the home-screen button that opens it. The popup and the button
 * both take today's count from RewardedAdsSystem, and the popup redraws its rows, text and bar
 * from that count. Notices from the ads manager are posted to the world first; one about
 * availability swaps the play button and the loading label, one about a reward starts PayReward.
 * PayReward stores the new count and grants the prize, then shows it, then moves the bar, and the
 * end of that movement refreshes the rows and may close the popup.
 */
#include "game/menus/rewarded_ads/rewarded_ads_popup.hpp"

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/model/reward_popup_item.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/reward_view.hpp"
#include "game/player/rewarded_ads_system.hpp"

namespace Palvenor::Game {
namespace {

// Gives a reference in both cases: to the configured list, or to one static empty list while there
// is no manager. PrizeCount is then 0, so ShowAd and PayReward both stop early.
const std::vector<Common::RewardItem>& Prizes() {
  static const std::vector<Common::RewardItem> none;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  return app ? app->gameConfig.rewardedAds : none;
}

int PrizeCount() {
  return static_cast<int>(Prizes().size());
}

bool AdReady() {
  auto* ads = AdsLifecycleManager::Instance();
  return ads && ads->IsRewardedVideoAvailable();
}

}  // namespace

void RewardedAdsPopup::Start() {
  if (auto* slider = progressSlider.TryGet())
    slider->SetValueWithoutNotify(static_cast<float>(RewardedAdsSystem::RewardedAdsCount()));
  if (auto* ads = AdsLifecycleManager::Instance()) {
    ads->AvailabilityChanged().Subscribe(
        this, [this](const AdAvailability& notice) { OnAdAvailabilityChanged(notice); });
    ads->Rewarded().Subscribe(this, [this](const AdReward& reward) { OnAdRewarded(reward); });
  }
  // ShowReadiness switches the progress text on when an ad is ready, so UpdateProgressText has to
  // come after it to hide the text again when the quota is used up.
  ShowReadiness();
  UpdateProgressText();
  UpdateRewards();
}

void RewardedAdsPopup::ShowReadiness() {
  const bool ready = AdReady();
  if (auto* play = playAdsButton.TryGet()) play->SetActive(ready);
  if (auto* text = progressText.TryGet()) text->GetGameObject().SetActive(ready);
  if (auto* loading = loadingLabel.TryGet()) loading->SetActive(!ready);
}

void RewardedAdsPopup::UpdateProgressText() {
  auto* text = progressText.TryGet();
  if (!text) return;
  const int count = RewardedAdsSystem::RewardedAdsCount();
  // With a quota of 3 and one ad rewarded the text reads 2/3. At the quota the text is hidden
  // instead of showing 0/3.
  if (count >= RewardedAdsSystem::countPerDay) {
    text->GetGameObject().SetActive(false);
    return;
  }
  text->SetText(
      fmt::format("{}/{}", RewardedAdsSystem::countPerDay - count, RewardedAdsSystem::countPerDay));
}

void RewardedAdsPopup::UpdateRewards() {
  const int count = RewardedAdsSystem::RewardedAdsCount();
  // The count is also the index of the next prize: after one ad row 0 is hidden and rows 1 and 2
  // stay.
  for (std::size_t i = 0; i < rewards.size(); ++i)
    if (auto* row = rewards[i].TryGet()) row->SetActive(static_cast<int>(i) >= count);
}

void RewardedAdsPopup::ShowAd() {
  // The limit here is the number of configured prizes, the same one PayReward checks, so no ad is
  // played that has no prize to pay.
  if (RewardedAdsSystem::RewardedAdsCount() >= PrizeCount()) return;
  if (auto* ads = AdsLifecycleManager::Instance()) ads->ShowRewardedVideo();
}

void RewardedAdsPopup::OnAdAvailabilityChanged(const AdAvailability& notice) {
  Engine::Log::Debug("onAdAvailableEvent {}", notice.info.instanceName);
  // The posted call holds a Ref, not this: the popup may be gone by the time the world runs it,
  // and then nothing happens.
  GetWorld().Post([popup = Engine::Ref<RewardedAdsPopup>(*this)] {
    if (auto* alive = popup.TryGet()) alive->ShowReadiness();
  });
}

void RewardedAdsPopup::OnAdRewarded(const AdReward& reward) {
  Engine::Log::Debug("RewardedVideoAdRewardedEvent {}", reward.placement);
  GetWorld().Post([popup = Engine::Ref<RewardedAdsPopup>(*this)] {
    if (auto* alive = popup.TryGet()) alive->PayReward().Forget();
  });
}

// Pays the prize whose index is today's count, so the first ad of the day pays entry 0. Without a
// scene with an active canvas, or with no prize left, it returns before anything is counted or
// granted.
Engine::Task<> RewardedAdsPopup::PayReward() {
  if (!Core::BaseScene::FirstWithActiveCanvas(GetWorld())) co_return;
  const int count = RewardedAdsSystem::RewardedAdsCount();
  if (count >= PrizeCount()) co_return;
  const Popups::RewardPopupItem prize(Prizes()[static_cast<std::size_t>(count)]);
  // The ad is counted and its prize granted in one frame, before anything is shown.
  RewardedAdsSystem::SetRewardedAdsCount(count + 1);
  RewardedAdsSystem::SetRewardedAdsTime(Engine::Now());
  GrantRewardLine(prize);

  // The prize is already granted here, so a missing scene or template only skips the showing of
  // it, and the bar still moves.
  auto* scene = parentScene.TryGet();
  if (scene && GetWorld().HasTemplate(IRewardView::kTemplate)) {
    auto opened = co_await scene->OpenPopupAsync<Core::Popup>(IRewardView::kTemplate);
    // A popup opened from the template that is not an IRewardView cannot show the prize, so it is
    // closed at once instead of being left open.
    if (auto* view = dynamic_cast<IRewardView*>(opened.TryGet())) {
      view->PrepareRewards({prize});
      co_await view->ShowAllElements(false);
      // Looked up again because the popup may have gone away while its elements were appearing.
      if (auto* shown = opened.TryGet()) co_await shown->ExecuteDialog();
    } else if (auto* shown = opened.TryGet()) {
      shown->Close();
    }
  }

  auto* slider = progressSlider.TryGet();
  if (!IsAlive() || !slider) co_return;
  // Read afresh after the waits, so the bar ends on the count as it is now.
  const auto to = static_cast<float>(RewardedAdsSystem::RewardedAdsCount());
  GetWorld()
      .Tweens()
      .Value(
          slider->Value(), to, kSliderSeconds,
          [bar = Engine::Ref<Engine::Slider>(*slider)](float value) {
            if (auto* alive = bar.TryGet()) alive->SetValueWithoutNotify(value);
          },
          this)
      .OnComplete([popup = Engine::Ref<RewardedAdsPopup>(*this)] {
        if (auto* alive = popup.TryGet()) alive->OnSliderArrived();
      });
}

// The rows and the text change only once the bar has arrived. When no ad is left for the day, the
// home-screen button is refreshed before the popup closes.
void RewardedAdsPopup::OnSliderArrived() {
  UpdateRewards();
  UpdateProgressText();
  if (RewardedAdsSystem::IsAvailable()) return;
  if (auto* widget = GetWorld().FindObjectOfType<RewardedAdWidget>(true))
    widget->UpdateButtonState();
  Close();
}

// ---- The home screen's button

IRewardedAdTutorial* RewardedAdWidget::Tutorial() const {
  // The component set on the widget wins; if it is unset or is not an IRewardedAdTutorial, the
  // world is searched.
  if (auto* set = rewardedAdTutorial.TryGet())
    if (auto* tutorial = dynamic_cast<IRewardedAdTutorial*>(set)) return tutorial;
  return GetWorld().FindObjectOfType<IRewardedAdTutorial>(true);
}

void RewardedAdWidget::UpdateButtonState() {
  if (auto* shown = button.TryGet()) shown->SetActive(RewardedAdsSystem::IsAvailable());
}

// Ends the tutorial before the popup opens and switches it off after the dialog, also when there
// is no scene to open on. The tutorial is looked up a second time because it may have gone during
// the waits.
Engine::Task<> RewardedAdWidget::ShowRewardedAdAsync() {
  if (auto* tutorial = Tutorial()) tutorial->EndTutorial();
  if (auto* onScene = scene.TryGet()) {
    auto popup = co_await onScene->OpenPopupAsync<Core::Popup>(RewardedAdsPopup::kTemplate);
    if (auto* open = popup.TryGet()) co_await open->ExecuteDialog();
  }
  if (auto* tutorial = Tutorial()) tutorial->SetTutorialActive(false);
}

}  // namespace Palvenor::Game
