/*
 * Keeps the season-pass button in step with the SeasonPassManager. Start subscribes to the end
 * date, the progress and the number of available rewards, then draws the first state itself. The
 * timer and the claim marker are refreshed on every update, the bar and the badge only when their
 * values change. Available rewards also start an endless wiggle, whose tweens all belong to the
 * button's object so that StopWiggle can end them together.
 */
#include "game/menus/season_pass/season_pass_button.hpp"

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/popup.hpp"
#include "game/menus/season_pass/season_pass_texts.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::SeasonPassManager;

bool NeedMoreStars() {
  return SeasonPassManager::NeedMoreStars(SeasonPassManager::GetCurrentProgress());
}

}  // namespace

void SeasonPassButton::Start() {
  SetUpdating(true);
  auto* pass = SeasonPassManager::Instance.TryGet();
  if (!pass) return;
  pass->EndDate.Subscribe(this, [this](const auto&) { UpdateTimer(); });
  pass->Progress.Subscribe(this, [this](int) { UpdateProgress(); });
  pass->CountOfAvailableRewards.Subscribe(this, [this](int count) { UpdateCount(count); });
  UpdateProgress();
  UpdateCount(pass->CountOfAvailableRewards.Value());
}

// The bar and its label count the stars inside the current step, such as 3/10. Once no more stars
// are needed the bar goes to 0 and the label is emptied.
void SeasonPassButton::UpdateProgress() {
  auto* bar = progressSlider.TryGet();
  auto* pass = SeasonPassManager::Instance.TryGet();
  if (!bar || !pass) return;
  bar->minValue = 0;
  bar->maxValue = static_cast<float>(pass->CurrentLevelProgressMax.Value());
  bar->SetValue(NeedMoreStars() ? static_cast<float>(pass->CurrentLevelProgress.Value()) : 0.f);
  if (auto* label = progressLabel.TryGet())
    label->SetText(NeedMoreStars() ? fmt::format("{}/{}", pass->CurrentLevelProgress.Value(),
                                                 pass->CurrentLevelProgressMax.Value())
                                   : "");
}

void SeasonPassButton::UpdateCount(int count) {
  // The badge needs both a count above zero and stars still to earn, while the wiggle below
  // depends on the rewards alone, so a finished season can wiggle without a badge.
  if (auto* badge = notificationCounter.TryGet()) badge->SetActive(count > 0 && NeedMoreStars());
  if (auto* label = notificationCountLabel.TryGet()) label->SetText(std::to_string(count));
  auto* pass = SeasonPassManager::Instance.TryGet();
  if (pass && pass->CountOfAvailableRewards.Value() > 0) {
    // One endless wiggle at a time: later counts find it scheduled already.
    if (wiggleScheduled_) return;
    wiggleScheduled_ = true;
    GetWorld()
        .Tweens()
        .DelayedCall(
            kWiggleEverySeconds, [this] { Wiggle(); }, &GetGameObject())
        .SetLoops(-1);
    return;
  }
  StopWiggle();
}

// Turns by 4 degrees over 0.3 s, then back by 4 from 0.31 s to 0.61 s. Both turns are relative, so
// the second starts only after the first has ended. The reset to 0 after 1 s clears any remainder
// well before the next wiggle, 5 s after this one.
void SeasonPassButton::Wiggle() {
  auto& tweens = GetWorld().Tweens();
  auto& button = GetGameObject();
  tweens.Rotate(button, kWiggleDegrees, kWiggleTurnSeconds).SetRelative();
  tweens.Rotate(button, -kWiggleDegrees, kWiggleTurnSeconds)
      .SetRelative()
      .SetDelay(kWiggleBackAfterSeconds);
  tweens.DelayedCall(
      kWiggleEndSeconds, [this] { GetGameObject().GetTransform().SetLocalRotation(0); }, &button);
}

// Killing by object ends the endless call as well as a wiggle under way, so the flag has to be
// cleared too, or UpdateCount would never schedule another. The rotation is reset because a wiggle
// may be cut off halfway.
void SeasonPassButton::StopWiggle() {
  wiggleScheduled_ = false;
  auto& button = GetGameObject();
  if (!GetWorld().Tweens().IsTweening(button)) return;
  button.GetTransform().SetLocalRotation(0);
  GetWorld().Tweens().Kill(button);
}

void SeasonPassButton::UpdateTimer() {
  if (!IsActiveAndEnabled()) return;
  auto* pass = SeasonPassManager::Instance.TryGet();
  if (!pass) return;
  if (auto* marker = claimButton.TryGet())
    marker->SetActive(pass->CountOfAvailableRewards.Value() > 0);
  if (auto* label = leftTimeLabel.TryGet())
    label->SetText(
        SeasonTimeLeftText(pass->EndDate.Value(), Engine::Now(), TranslatedText::GetLanguage()));
}

Engine::Task<> SeasonPassButton::ShowSeasonPassPopup() {
  auto* scene = parentScene.TryGet();
  if (!scene) co_return;
  auto popup = co_await scene->OpenPopupAsync<Core::Popup>(kSeasonPassPopup);
  co_await popup->ExecuteDialog();
}

}  // namespace Palvenor::Game::Popups
