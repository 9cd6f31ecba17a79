/*
 * Offers a run that is out of moves a way on, for coins or a rewarded video, or lets it end in the
 * lose popup. SetGameScene supplies the scene that the price, the ad state and the continuation
 * depend on, while Start fills the labels and subscribes to ad and coin events. Buying, being
 * rewarded and leaving all claim the shared acted_ flag through TakeAction, so one of them at most
 * takes effect.
 */
#include "game/play/popups/no_moves_or_time_popup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/model/file_utils.hpp"
#include "game/play/game_scene.hpp"
#include "game/player/ads_lifecycle_manager.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::PlayerKeys::StoredInt;

void Play(std::string_view sound) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(sound);
}

}  // namespace

// With costs {100, 200, 300}, 0 purchases give 100, 2 give 300 and 5 still give 300. An empty list
// gives 0, and has to return early because std::clamp must not be called with an upper bound of
// -1.
int NoMovesOrTimePopup::PriceOf(const std::vector<int>& costs, int purchases) {
  if (costs.empty()) return 0;
  const auto last = static_cast<int>(costs.size()) - 1;
  return costs[static_cast<std::size_t>(std::clamp(purchases, 0, last))];
}

void NoMovesOrTimePopup::Start() {
  // The numbers of extra moves come from this copy, whereas the prices come from the manager's
  // configuration.
  gameConfig = Core::FileUtils::LoadJsonFile<Common::GameConfiguration>("game_configuration");
  auto* ads = AdsLifecycleManager::Instance();
  if (ads) {
    ads->AvailabilityChanged().Subscribe(this, [this](const AdAvailability& notice) {
      if (notice.available)
        OnAdAvailableEvent();
      else
        OnAdUnavailableEvent();
    });
    ads->Rewarded().Subscribe(this, [this](const AdReward&) { OnAdRewardedEvent(); });
  }
  const bool adUsed = gameScene && gameScene->adsExtraMovesUsed;
  // Before a scene is set, adUsed and IsTimeLevel() are both false, so only the ad manager decides
  // whether the offer shows.
  ShowAdOffer(!adUsed && !IsTimeLevel() && ads && ads->IsRewardedVideoAvailable());
  if (auto* label = numCoinsText.TryGet())
    label->SetText(TranslatedText::FormatWholeNumber(StoredInt("num_coins")));
  if (auto* app = Common::PuzzleMatchManager::instance.TryGet())
    if (auto* wallet = app->coinsSystem.TryGet())
      wallet->coinsChanged.Subscribe(this, [this](const int& coins) { OnCoinsChanged(coins); });
  if (auto* moves = numExtraMovesText.TryGet())
    moves->SetText(fmt::format("+{}", gameConfig.numExtraMoves));
  if (auto* ad = adMovesText.TryGet()) ad->SetText(fmt::format("+{}", gameConfig.numExtraMovesAds));
}

void NoMovesOrTimePopup::SetGameScene(GameScene& scene) {
  gameScene = scene;
  auto* label = costText.TryGet();
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!label || !app) return;
  if (IsTimeLevel()) {
    // A time level has no moves to sell: neither offer is shown.
    label->SetText("");
    // The label's parent is taken to be the buy button, so the label has to stay its direct child.
    if (auto* button = label->GetGameObject().Parent()) button->SetActive(false);
    ShowAdOffer(false);
    return;
  }
  label->SetText(TranslatedText::FormatWholeNumber(
      PriceOf(app->gameConfig.extraMovesCost, scene.extraMovesUsedIndex)));
}

// Answers false while there is no scene or board, which treats the level as one limited by moves.
bool NoMovesOrTimePopup::IsTimeLevel() const {
  auto* scene = gameScene.TryGet();
  return scene && scene->gameBoard && scene->level().limitType == Common::LimitType::Time;
}

// Tests and claims in one step: the first call gives true and later ones false. Nothing clears the
// flag again, so call it only once the action is certain to go ahead.
bool NoMovesOrTimePopup::TakeAction() {
  if (acted_ || IsClosing()) return false;
  acted_ = true;
  return true;
}

void NoMovesOrTimePopup::OnPlayButtonPressed() {
  auto* scene = gameScene.TryGet();
  // The guards are tested here without claiming the popup, because a purchase refused for lack of
  // coins must leave the other choices open.
  if (!scene || IsTimeLevel() || acted_ || IsClosing()) return;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  // Read once, before the index rises below, so that the check, the payment and the analytics all
  // use the same price.
  const int price = app ? PriceOf(app->gameConfig.extraMovesCost, scene->extraMovesUsedIndex) : 0;
  if (StoredInt("num_coins") < price) {
    Play("Button");
    return;
  }
  TakeAction();
  if (app)
    if (auto* wallet = app->coinsSystem.TryGet()) {
      wallet->SpendCoins(price);
      // Moves the next purchase in this run on to the next price in the list.
      scene->extraMovesUsedIndex += 1;
    }
  if (auto* burst = coinParticles.TryGet()) burst->SetActive(true);
  Play("GetCoins");
  Close();
  scene->Continue(gameConfig.numExtraMoves);
  GlimbetAnalytics::ItemSpent(Common::SinkResourceType::ExtraMoves, price, kLocation);
}

void NoMovesOrTimePopup::OnPlayForAdButtonPressed() {
  if (acted_ || IsClosing()) return;
  // Nothing is claimed yet: the moves are given in OnAdRewardedEvent, and until then the popup can
  // still be left or paid for.
  if (auto* ads = AdsLifecycleManager::Instance()) ads->ShowRewardedVideo();
}

void NoMovesOrTimePopup::OnAdRewardedEvent() {
  auto* scene = gameScene.TryGet();
  if (!scene || acted_ || IsClosing()) return;
  GlimbetAnalytics::AdComplete(true, "", "", kLocation);
  // Set before the popup closes, so that a later availability notice cannot bring the offer back
  // in this run.
  scene->adsExtraMovesUsed = true;
  ShowAdOffer(false);
  GlimbetAnalytics::ItemSpent(Common::SinkResourceType::ExtraAdMoves, 0, kLocation);
  if (IsTimeLevel()) return;
  TakeAction();
  Close();
  scene->Continue(gameConfig.numExtraMovesAds);
}

void NoMovesOrTimePopup::OnAdAvailableEvent() {
  auto* scene = GetWorld().FindObjectOfType<GameScene>();
  if (scene && !scene->adsExtraMovesUsed && !IsTimeLevel()) ShowAdOffer(true);
}

void NoMovesOrTimePopup::OnAdUnavailableEvent() {
  auto* scene = GetWorld().FindObjectOfType<GameScene>();
  // Hiding needs no test for a time level, since the offer is not shown there anyway.
  if (scene && !scene->adsExtraMovesUsed) ShowAdOffer(false);
}

void NoMovesOrTimePopup::ShowAdOffer(bool available) {
  if (auto* offer = extraMovesForAds.TryGet()) offer->SetActive(available);
}

void NoMovesOrTimePopup::OnCoinsChanged(int numCoins) {
  if (auto* label = numCoinsText.TryGet())
    label->SetText(TranslatedText::FormatWholeNumber(numCoins));
  Play("GetCoins");
}

void NoMovesOrTimePopup::OnExitButtonPressed() {
  if (acted_ || IsClosing()) return;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const int streakStep = app ? app->runtimeWinStreakStep : 0;
  const bool streak = streakStep > 0;
  const bool rush = tempBonusRushCount > 0;
  // With a streak at step 2 the first press only warns and the second leaves; with step 0 and no
  // rush points the first press leaves at once.
  if (!firstExitTry || (!streak && !rush)) {
    ExitFromNoMovesPopup();
    return;
  }
  ShowLoseEventsWarning(*this, streakStep, rush, tempBonusRushCount);
  firstExitTry = false;
  // The warning takes over from the offer's text, while the buy button stays usable.
  if (auto* offer = buyMovesTextObject.TryGet()) offer->SetActive(false);
}

void NoMovesOrTimePopup::ExitFromNoMovesPopup() {
  if (!TakeAction()) return;
  auto* scene = gameScene.TryGet();
  GlimbetAnalytics::IncLevelAttempts();
  if (scene && scene->gameBoard) GlimbetAnalytics::LevelFailed(scene->gameBoard->boosterUsing);
  Close();
  if (scene) scene->OpenLosePopup().Forget();
}

}  // namespace Palvenor::Game::Popups
