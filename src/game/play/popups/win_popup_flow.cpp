// What the win popup does when the player leaves it: the chest of a newly won level, the rating
// prompt, and the way on: the next level's pre-level popup, or the map when the home screen has
// something to show first or every level is won.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/core/alert_popup.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/texts.hpp"
#include "game/core/translated_text.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/popups/win_popup.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/reward_view.hpp"
#include "game/player/rewarded_ad_tutorial_triggers.hpp"
#include "game/player/rewarded_ads_system.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::PlayerKeys::StoredInt;
using Common::PlayerKeys::StoredNextLevel;

// The chest opens on the win popup before its prize is shown.
constexpr double kChestOpenSeconds = 0.45;
// Relative to the chest's own resting scale, not an absolute size.
constexpr float kChestPopScale = 1.3f;

void StartFirstSeasonIfDue() {
  auto* pass = Common::SeasonPassManager::Instance.TryGet();
  if (pass && pass->CanSeasonStart() && !pass->IsSeasonStarted()) pass->StartFirstSeason();
}

Engine::Task<> ShowLevels() {
  if (auto* states = StateManager::Instance.TryGet())
    co_await states->ChangeState(StateManager::kLevels);
}

// Whether the home screen has something to present before the next level.
bool HomeScreenHasNews() {
  // The first check that holds decides; a manager that is absent counts as having no news.
  if (DailyBonusService::IsAvailableAndShownFirstTimeAlready()) return true;
  if (auto* pass = Common::SeasonPassManager::Instance.TryGet();
      pass && pass->CanSeasonStart() && pass->CountOfAvailableRewards.Value() >= 1)
    return true;
  if (Common::RewardedAdTutorialTriggers::EarlyGameDue()) return true;
  // An active rush counts once enough is earned for its next step; a rush available for the first
  // time counts as well.
  if (auto* rush = Common::BonusRushManager::Instance.TryGet())
    return (rush->IsBonusRushActive.Value() && rush->EarnedEnoughForNextStep()) ||
           rush->IsBonusRushFirstTimeAvailable();
  return false;
}

}  // namespace

void WinPopup::NextLevel() {
  if (rewardTaken || IsClosing()) return;
  // Next and Back share this latch. It is set before the first wait, so a second press, or the
  // other button, cannot start another handler while the chest or a dialog is open.
  rewardTaken = true;
  NextLevelHandler().Forget();
}

void WinPopup::BackToMenu() {
  if (rewardTaken || IsClosing()) return;
  // Next leaves this to OnLevelCompleted; Back never gets there, so it starts a due season itself.
  StartFirstSeasonIfDue();
  rewardTaken = true;
  BackToMenuHandler().Forget();
}

// Each step waits for the one before, so the chest's prize, the rating prompt and the next level's
// popup never overlap.
Engine::Task<> WinPopup::NextLevelHandler() {
  co_await CheckLevelReward();
  co_await CheckRateUs();
  // The popup stays until the board has finished applying gravity; only then does the flow move
  // on.
  if (auto* board = GetWorld().FindObjectOfType<Common::GameBoard>())
    co_await board->WaitForApplyingGravity();
  co_await OnLevelCompleted();
}

Engine::Task<> WinPopup::BackToMenuHandler() {
  co_await CheckLevelReward();
  // Started but not awaited, so the popup closes without waiting for the map to finish coming in.
  if (auto* states = StateManager::Instance.TryGet())
    states->ChangeState(StateManager::kLevels).Forget();
  Close();
}

// Pays the chest of the level just won at most once. With a next level of 11 it looks for a chest
// on level 10 and marks it under GrantedChestOnLevel_10; a replayed level fails the
// lastSelectedLevel test, and a chest already marked is skipped.
Engine::Task<> WinPopup::CheckLevelReward() {
  const int n = StoredNextLevel();
  // A copy kept in the coroutine, so the row found in it is still valid after the wait for the
  // chest.
  const auto rows = gameConfig.levelRewards;
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [n](const auto& reward) { return reward.level + 1 == n; });
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (row == rows.end() || !app || n != app->lastSelectedLevel) co_return;
  const std::string key = fmt::format("{}{}", kChestKey, n - 1);
  if (StoredInt(key) != 0) co_return;
  auto* screen = GetWorld().FindObjectOfType<GameScene>();
  if (!screen || !screen->GetGameObject().ActiveInHierarchy()) co_return;
  // The chest's mark and its prize are stored in one frame: a game closed while the chest opens
  // has both or neither.
  const RewardPopupItem line(row->reward);
  GrantRewardLine(line);
  Engine::Prefs().SetInt(key, 1);
  Engine::Prefs().Save();
  // Only presentation from here on: the prize is already granted and saved, so skipping any part
  // of the show costs the player nothing.
  co_await OpenChest(line);
  GlimbetAnalytics::ItemAcquired(row->reward.type, row->reward.amount,
                                 GlimbetAnalytics::TCLevelChest);
}

Engine::Task<> WinPopup::OpenChest(RewardPopupItem line) {
  auto stop = DestroyToken();
  if (auto* chest = chestIcon.TryGet(); chest && chest->GetGameObject().ActiveInHierarchy()) {
    if (!openChestSprite.empty()) chest->SetSprite(openChestSprite);
    auto& object = chest->GetGameObject();
    const glm::vec2 rest = object.GetTransform().LocalScale();
    // Two yoyo loops of 0.225 s take the chest to 1.3 times its scale and back to rest, which
    // fills the 0.45 s waited below.
    GetWorld()
        .Tweens()
        .Scale(object, rest * kChestPopScale, kChestOpenSeconds / 2)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(2, Engine::LoopType::Yoyo);
    if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound("GetCoins");
    co_await Engine::Delay(kChestOpenSeconds, stop);
  }
  auto* scene = parentScene.TryGet();
  // Without a scene or a reward template, the opening chest is all that is shown.
  if (!scene || !GetWorld().HasTemplate(IRewardView::kTemplate)) co_return;
  auto popup = co_await scene->OpenPopupAsync<Core::Popup>(IRewardView::kTemplate);
  auto* view = dynamic_cast<IRewardView*>(popup.TryGet());
  // A popup that opened but is no reward view is closed, or it would stay up with nothing to show.
  if (!view) {
    if (auto* shown = popup.TryGet()) shown->Close();
    co_return;
  }
  view->PrepareRewards({line});
  // The prize must be prepared before the elements are shown. The popup is then looked up afresh,
  // as it may have closed in the meantime.
  co_await view->ShowAllElements(true);
  if (auto* shown = popup.TryGet()) co_await shown->ExecuteDialog();
}

// Asks once per listed level, and no more once the already-rated key exists. If the list holds 7,
// the prompt comes when the next level is 8, and the mark is Rate_Dialog_8.
Engine::Task<> WinPopup::CheckRateUs() {
  const int n = std::max(1, StoredNextLevel());
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!app) co_return;
  const auto& levels = app->gameConfig.LevelsToShowReviewDialog;
  const std::string key = fmt::format("{}{}", kRateDialogKey, n);
  auto& store = Engine::Prefs();
  if (std::find(levels.begin(), levels.end(), n - 1) == levels.end() ||
      store.HasKey(kAlreadyRatedKey) || store.HasKey(key))
    co_return;
  auto* scene = parentScene.TryGet();
  if (!scene || !GetWorld().HasTemplate(kRateUsPopup)) co_return;
  // Marked after the template check but before opening: a missing template does not use up the
  // prompt, and a prompt once begun is not repeated for this level.
  store.SetInt(key, 1);
  auto popup = co_await scene->OpenPopupAsync<Core::Popup>(kRateUsPopup);
  if (auto* shown = popup.TryGet()) co_await shown->ExecuteDialog();
}

// Chooses the way on. The season is started before the home screen is checked for news, because
// that check reads the season's state.
Engine::Task<> WinPopup::OnLevelCompleted() {
  for (auto& entry : seasonPassParticleSystem)
    if (auto* effect = entry.TryGet();
        effect && !effect->GetComponentsInChildren<Engine::UiParticles>(true).empty())
      effect->SetActive(false);
  StartFirstSeasonIfDue();
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const int n = StoredNextLevel();
  auto* scene = parentScene.TryGet();
  // All levels are won once the next one lies past the last: with 100 levels, at 101. The alert is
  // waited for before the popup closes and the map opens.
  if (app && n > app->gameConfig.levelsCount) {
    if (scene) {
      auto alert = co_await scene->OpenPopupAsync<AlertPopup>(kAlertPopup);
      if (auto* shown = alert.TryGet()) {
        shown->SetTitle(Tr(texts::GoodJob));
        shown->SetText(TranslatedText::GetOutOfLevelsText());
        co_await shown->ExecuteDialog();
      }
    }
    Close();
    co_await ShowLevels();
    co_return;
  }
  // The rest still runs as a member of this popup, and OpenNextLevel reads parentScene, so closing
  // must not be taken as the end of its use.
  Close();
  if (HomeScreenHasNews()) {
    co_await ShowLevels();
    co_return;
  }
  // Set before opening, because the pre-level popup shows the selected level; when the map comes
  // first, the selection is left as it was.
  if (app) app->lastSelectedLevel = n;
  co_await OpenNextLevel();
}

Engine::Task<> WinPopup::OpenNextLevel() {
  auto* scene = parentScene.TryGet();
  if (scene && GetWorld().HasTemplate(kStartLevelPopup)) {
    auto popup = co_await scene->OpenPopupAsync<Core::Popup>(kStartLevelPopup);
    if (auto* shown = popup.TryGet()) co_await shown->ExecuteDialog();
    co_return;
  }
  // Without a pre-level popup the next level starts at once, as its Play would start it.
  if (auto* states = StateManager::Instance.TryGet())
    co_await states->ChangeState(StateManager::kGameplay);
}

}  // namespace Palvenor::Game::Popups
