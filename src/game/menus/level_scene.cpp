/*
 * Runs the level screen: on activation it checks the daily gift, and on request it scrolls to the
 * player's level or opens popups. OnEnable starts a detached chain of tasks, from UpdateState
 * through the date check to the award and the tutorial. The stored claim date and day decide which
 * gift is due, while a session flag keeps the tutorial from following twice. Scrolling shares
 * scrollInProgress between the async scroll and the position handler that ends its wait.
 */
#include "game/menus/level_scene.hpp"

#include <chrono>

#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/popup.hpp"
#include "game/menus/daily_bonus/daily_bonus_popup.hpp"
#include "game/menus/level_map.hpp"
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::PuzzleMatchManager;

constexpr double kHoursInDay = 24;
// Frames a scroll to the current level gives the view to report its move; a scroll too short
// to report ends after them.
constexpr int kScrollReportFrames = 3;

// Gives 0 when nothing is stored yet; ScrollToCurrentLevel treats that as level 1.
int StoredNextLevel() {
  return static_cast<int>(Engine::Prefs().GetInt(Common::PlayerKeys::kNextLevel, 0));
}

}  // namespace

void LevelScene::OnEnable() {
  if (!activatedOnce_) {
    activatedOnce_ = true;
    auto* app = PuzzleMatchManager::instance.TryGet();
    const int levels = app ? app->gameConfig.levelsCount : 0;
    // This comes to 2 / levels, so 100 levels give a threshold of 0.02. It is worked out on the
    // first activation only.
    magnitudeMinForLevelScroll = 1.f / (static_cast<float>(levels) * 0.25f) * 0.5f;
  }
  UpdateState().Forget();
}

Engine::Task<> LevelScene::UpdateState() {
  if (auto* button = spinButton.TryGet()) button->SetActive(false);
  auto* app = PuzzleMatchManager::instance.TryGet();
  if (!app) co_return;
  app->lastSelectedLevel = StoredNextLevel();
  app->UpdateAdsQuota();
  co_await CheckDailyBonusAsync();
}

Engine::Task<> LevelScene::CheckDailyBonusAsync() {
  co_await Engine::Delay(kDailyBonusDelaySeconds, DestroyToken());
  auto& store = Engine::Prefs();
  // A claim date that cannot be read counts as none, so the gift is paid and a good date stored.
  if (!DailyBonusService::ParseDate(store.GetString(dateLastPlayedKey))) {
    // The argument is read before AwardDailyBonus raises the flag, so the tutorial follows the
    // gift only if the flag was still down.
    co_await AwardDailyBonus(!ShownInCurrentSession());
    co_await Engine::EndOfFrame(DestroyToken());
  }
  const auto claimed = DailyBonusService::ParseDate(store.GetString(dateLastPlayedKey));
  if (!claimed) co_return;
  // The stored date is the start of the day of the claim, so these are calendar days: a gift taken
  // on Monday at 23:00 makes the next one due on Tuesday at 00:00, and from Wednesday at 00:00 the
  // run is broken.
  const double hours =
      std::chrono::duration<double, std::ratio<3600>>(Engine::Now() - *claimed).count();
  if (hours < kHoursInDay) {
    if (ShownInCurrentSession()) co_return;
    ShownInCurrentSession() = true;
    co_await CheckRewardedAdTutorial();
  } else if (hours < 2 * kHoursInDay) {
    co_await AwardDailyBonus(!ShownInCurrentSession());
  } else {
    // Dropping the stored day restarts the cycle, since AwardDailyBonus reads a missing day as 0.
    store.DeleteKey(dateLastPlayedKey);
    store.DeleteKey(dailyBonusDayKey);
    co_await AwardDailyBonus(!ShownInCurrentSession());
  }
}

Engine::Task<> LevelScene::AwardDailyBonus(bool showRewardedAdTutorial) {
  Engine::Ref<LevelScene> self(this);
  ShownInCurrentSession() = true;
  auto& store = Engine::Prefs();
  // The date is stored before the popup opens, so the day counts as claimed even if the dialog
  // never finishes. The day number moves on only after it closes.
  store.SetString(dateLastPlayedKey,
                  DailyBonusService::FormatDate(Engine::StartOfDay(Engine::Now())));
  const auto day = static_cast<int>(store.GetInt(dailyBonusDayKey, 0));
  auto popup = co_await OpenPopupAsync<Popups::DailyBonusPopup>(kDailyBonusPopup);
  popup->SetInfo(day);
  co_await popup->ExecuteDialog();
  // The scene may be destroyed while the dialog is open; the members used below are then gone.
  if (!self) co_return;
  Engine::Prefs().SetInt(dailyBonusDayKey, (day + 1) % kCycleDays);
  if (showRewardedAdTutorial) co_await CheckRewardedAdTutorial();
}

// Returns a reference, so callers set the flag through it as well as read it, wherever it is kept.
bool& LevelScene::ShownInCurrentSession() {
  if (auto* tour = rewardedAdTutorial.TryGet()) return tour->ShownInCurrentSession;
  return shownWithoutTutorial_;
}

Engine::Task<> LevelScene::CheckRewardedAdTutorial() {
  if (auto* tour = rewardedAdTutorial.TryGet()) {
    co_await tour->CheckTutorial();
    co_return;
  }
  // Without a tutorial the check shows nothing: the guard is cleared, as the tutorial's own
  // check clears it, and the next activation checks again.
  shownWithoutTutorial_ = false;
}

void LevelScene::OpenSettings() {
  OpenPopupAsync<Core::Popup>(kSettingsPopup).Forget();
}

Engine::Task<> LevelScene::OnSpinWheelButtonPressedHandler() {
  const auto& config = PuzzleMatchManager::instance->gameConfig;
  auto wheel = co_await OpenPopupAsync<Popups::SpinWheelPopup>(kSpinWheelPopup);
  wheel->SetInfo(config.spinWheelItems, config.spinWheelCost);
  co_await wheel->ExecuteDialog();
}

void LevelScene::OnScrollViewPositionChanged(glm::vec2 position) {
  // The move is measured from the last reported position, not the last call, so a slow scroll adds
  // up until it passes the threshold.
  const glm::vec2 moved = position - lastUpdatedPosition;
  if (std::sqrt(moved.x * moved.x + moved.y * moved.y) <= magnitudeMinForLevelScroll) return;
  scrollInProgress = false;
  if (_onScrollViewPositionChanged) _onScrollViewPositionChanged();
  lastUpdatedPosition = position;
}

LevelButton* LevelScene::FindLevelButton(int level, bool orLast) const {
  auto* content = scrollView.TryGet();
  if (!content) return nullptr;
  const auto buttons = content->GetComponentsInChildren<LevelButton>(true);
  for (auto* button : buttons)
    if (button->numLevel == level) return button;
  // With orLast, a level number past the end, as after the final level, falls back to the last
  // button.
  return orLast && !buttons.empty() ? buttons.back() : nullptr;
}

void LevelScene::ScrollToCurrentLevel() {
  auto* content = scrollView.TryGet();
  auto* view = scrollRect.TryGet();
  const int next = StoredNextLevel();
  auto* target = FindLevelButton(next == 0 ? 1 : next, true);
  if (!content || !view || !target) return;
  // The layout is rebuilt first so that ScrollTo works from the buttons' current places.
  if (auto* layout = GetWorld().GetSystem<Engine::LayoutSystem>()) layout->ForceRebuildLayout();
  view->ScrollTo(target->GetGameObject(), kCurrentLevelOffset);
  // Listeners are told directly, even when the move is too small to pass the threshold.
  if (_onScrollViewPositionChanged) _onScrollViewPositionChanged();
}

Engine::Task<> LevelScene::ScrollToCurrentLevelAsync() {
  // Raised before the scroll, because the handler may clear it during the call; raising it
  // afterwards would lose that report.
  scrollInProgress = true;
  ScrollToCurrentLevel();
  for (int frame = 0; scrollInProgress && frame < kScrollReportFrames; ++frame)
    co_await Engine::NextFrame(DestroyToken());
  scrollInProgress = false;
}

Engine::Task<> LevelScene::StartFirstLevel() {
  if (auto* first = FindLevelButton(1, false)) co_await first->StartLevel();
}

}  // namespace Palvenor::Game
