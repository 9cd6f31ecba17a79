/*
 * Runs a level from loading to its end popup around two flags, gameStarted and gameFinished, which
 * decide whether touches reach the board. A first start loads the level and then takes the same
 * path as a restart: clear the screen, reset the board, show the goals, start. From then on Update
 * routes each frame's touch, and CheckEndGame judges the turn, setting gameFinished before it
 * opens an end popup. A win stores stars and score and may move the next level on; Continue clears
 * gameFinished so that an ended run can go on.
 */
#include "game/play/game_scene.hpp"

#include <fmt/format.h>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/alert_popup.hpp"
#include "game/core/popup.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/texts.hpp"
#include "game/core/translated_text.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/play/play_views.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::PlayerKeys::StoredInt;

std::string StarsKey(int level) {
  return fmt::format("level_stars_{}", level);
}
std::string ScoreKey(int level) {
  return fmt::format("level_score_{}", level);
}

void Play(std::string_view sound) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(sound);
}

// A popup that is already gone, or that does not implement the view, gives null, so test the
// result before using it.
template <class View>
View* ViewOf(const Engine::Ref<Core::Popup>& popup) {
  return dynamic_cast<View*>(popup.TryGet());
}

// Why reading the level failed; empty when it was read.
template <class Read>
std::string ReadError(Read read) {
  // Only a JsonError counts as a broken level; any other exception goes on to the caller.
  try {
    read();
  } catch (const Engine::JsonError& error) {
    return error.what();
  }
  return {};
}

}  // namespace

// Thresholds are tested from the top down: with 3000, 5000 and 8000, a score of 6000 earns two
// stars. Stars and score are kept separately, so a run can raise the best score and leave the
// stars alone.
StarsResult StoreLevelResult(const Common::Level& level, int score) {
  auto& store = Engine::Prefs();
  StarsResult result;
  // Read before keep can write, because the season pass later counts the gain as stored minus
  // previous.
  result.previous = StoredInt(StarsKey(level.id));
  // With 3 stars in the store, a two-star run shows 2, writes no stars and leaves stored at 3.
  const auto keep = [&](int stars) {
    result.shown = stars;
    if (result.previous <= stars) store.SetInt(StarsKey(level.id), stars);
  };
  if (score >= level.score3) {
    keep(3);
  } else if (score >= level.score2) {
    keep(2);
  } else if (score < level.score1) {
    // Below the first threshold no stars are written, so an earlier result stays.
    result.shown = 0;
  } else {
    keep(1);
  }
  result.stored = StoredInt(StarsKey(level.id));
  if (StoredInt(ScoreKey(level.id)) < score) store.SetInt(ScoreKey(level.id), score);
  return result;
}

void GameScene::OnEnable() {
  SetUpdating(true);
  // Later enables only resume updating. The flag is set with or without a board, so gameBoard has
  // to be wired before the first enable.
  if (poolsInitialized_) return;
  poolsInitialized_ = true;
  if (auto* board = gameBoard.TryGet()) board->InitializeObjectPools();
}

void GameScene::OnDisable() {
  ClearLevelScreen();
}

void GameScene::ClearLevelScreen() {
  boosterMode = false;
  currentBoosterButton = {};
  // The fade-in stops before the overlay is cleared, or its next step would raise the alpha again
  // and its completion would turn blocking back on.
  ingameBoosterBgTweenId.Kill();
  SetOverlayAlpha(0);
  SetOverlayBlocking(false);
  // A copy of the list, so that a popup leaving the scene's own list as it closes cannot disturb
  // the loop.
  const auto open = OpenPopups();
  for (const auto& entry : open)
    if (auto* object = entry.popup.TryGet())
      if (auto* popup = object->GetComponent<Core::Popup>()) popup->Close();
}

Engine::Task<> GameScene::StartCoreGameplay() {
  // Both this load and the reset inside RestartGame can report a bad level; each then leaves
  // before gameStarted is set.
  if (std::string broken = ReadError([this] { gameBoard->LoadLevel(); }); !broken.empty()) {
    co_await LeaveBrokenLevel(std::move(broken));
    co_return;
  }
  GlimbetAnalytics::LevelStart();
  co_await RestartGame();
}

// Both flags drop before the first wait, so Route sends no touch to the board while the goals are
// on show; StartGame opens the way.
Engine::Task<> GameScene::RestartGame() {
  auto stop = DestroyToken();
  gameStarted = false;
  gameFinished = false;
  extraMovesUsedIndex = 0;
  adsExtraMovesUsed = false;
  ClearLevelScreen();
  if (std::string broken = ReadError([this] { gameBoard->ResetLevelData(); }); !broken.empty()) {
    co_await LeaveBrokenLevel(std::move(broken));
    co_return;
  }
  GlimbetAnalytics::LevelStart();
  Play("ShowTargets");
  // A build without the goals popup starts the level at once.
  if (GetWorld().HasTemplate(kLevelGoalsPopup)) {
    auto goals = co_await OpenPopupAsync<Core::Popup>(kLevelGoalsPopup);
    if (auto* view = ViewOf<ILevelGoalsView>(goals)) view->SetGoals(level());
    co_await Engine::Delay(kGoalsShowSeconds, stop);
    // The goals leave by time, and the reference is looked up again because the popup may have
    // gone during the wait.
    if (auto* popup = goals.TryGet()) popup->Close();
  }
  StartGame();
}

Engine::Task<> GameScene::LeaveBrokenLevel(std::string message) {
  Engine::Log::Error("{}", message);
  // Not started yet finished: Route returns None and CheckEndGame returns early, so the broken
  // level takes no input and is neither won nor lost.
  gameStarted = false;
  gameFinished = true;
  // Without a state manager no switch is made and the alert still opens. The wait also ends if the
  // manager goes away, hence the second test before ChangeState.
  if (const Engine::Ref<StateManager> states = StateManager::Instance) {
    // The switch into play is still uncovering the screen; the way back starts after it.
    co_await Engine::WaitUntil([states] { return !states || states->SwitchingTo().empty(); },
                               DestroyToken());
    if (states) co_await states->ChangeState(StateManager::kLevels);
  }
  // Looked up only after the switch, because this screen closes its own popups when it is
  // disabled.
  if (auto* scene = Core::BaseScene::FirstWithActiveCanvas(GetWorld())) {
    auto alert = co_await scene->OpenPopupAsync<Popups::AlertPopup>(Popups::AlertPopup::kTemplate);
    if (auto* popup = alert.TryGet()) {
      popup->SetTitle(Tr(texts::BrokenLevelTitle));
      popup->SetText(Tr(texts::BrokenLevelBody));
    }
  }
}

void GameScene::StartGame() {
  gameStarted = true;
  // Not awaited: gameStarted is already set, so touches are routed whether or not the board's task
  // has finished.
  gameBoard->StartGame().Forget();
}

void GameScene::EndGame() {
  gameFinished = true;
  gameBoard->EndGame();
}

// gameStarted is still true from the run, so clearing gameFinished is enough for touches to pass
// and for CheckEndGame to judge turns again.
void GameScene::Continue(int extraCount) {
  gameFinished = false;
  gameBoard->Continue(extraCount);
}

void GameScene::CompleteAllGoals() {
  auto& board = *gameBoard;
  for (auto& goal : board.level.goals) goal->SetComplete(board.gameState, board.level);
}

void GameScene::Update() {
  RouteInput();
}

// A popup or an ended run stops the touch even with a booster armed. In booster mode with the
// button gone, the touch is dropped and does not fall through to the board as an ordinary move.
GameScene::InputRoute GameScene::Route() const {
  if (!gameStarted || gameFinished || !OpenPopups().empty()) return InputRoute::None;
  if (!boosterMode) return InputRoute::Board;
  auto* button = currentBoosterButton.Get();
  if (!button) return InputRoute::None;
  return button->GetBoosterType() == Common::BoosterType::Switch ? InputRoute::SwitchBooster
                                                                 : InputRoute::Booster;
}

void GameScene::RouteInput() {
  auto* board = gameBoard.TryGet();
  if (!board) return;
  // Tested apart from the route: the special candies are awarded after EndGame, when gameFinished
  // already makes Route return None, so a press could not skip them from inside the switch.
  if (board->canSkipAwarding && GetWorld().Input().pressed) board->EndAwardingSpecialCandies();
  switch (Route()) {
    case InputRoute::None:
      break;
    case InputRoute::Board:
      board->HandleInput();
      break;
    case InputRoute::Booster:
      // Route gives this value only after it has found a button, so the pointer is not null here.
      board->HandleBoosterInput(*currentBoosterButton.Get());
      break;
    case InputRoute::SwitchBooster:
      board->HandleSwitchBoosterInput(*currentBoosterButton.Get());
      break;
  }
}

// A win comes before every other verdict: goals met by the last move, or in the turn a bomb gem
// explodes, still win. Otherwise an exploded bomb loses, a limit of 0 brings the out-of-moves
// popup, and with neither the run goes on.
Engine::Task<> GameScene::CheckEndGame(int bonusRushCount) {
  if (gameFinished) co_return;
  auto& board = *gameBoard;
  // Praise comes before any EndGame below, because ShowComplimentText shows nothing once
  // gameFinished is set.
  PraiseCascade(board.autoCombinationStep);
  bool allComplete = true;
  for (auto& goal : board.level.goals)
    if (!goal->IsComplete(board.gameState, board.level)) {
      allComplete = false;
      break;
    }
  if (board.currentLimit == 0) EndGame();
  if (board.isBombGemExploded()) EndGame();

  if (allComplete) {
    EndGame();
    EndTutorials();
    AdvanceFrontier();
    // With a move left on a moves level that awards special candies, this branch starts the award
    // and opens no win popup itself. A win with 0 moves left goes to the popup after its delay.
    if (board.level.limitType == Common::LimitType::Moves && board.level.awardSpecialCandies &&
        board.currentLimit >= 1)
      co_await board.AwardSpecialCandies();
    else
      co_await OpenWinPopupAsync();
    co_return;
  }
  // Goals are still unmet here, so gameFinished can only come from the limit or bomb test above.
  if (!gameFinished) co_return;
  if (board.isBombGemExploded())
    co_await OpenLosePopup();
  else
    co_await OpenNoMovesOrTimePopupAsync(bonusRushCount);
}

// A tutorial that waits for a booster, say, while the player plays on and ends the level leaves
// with it, before the finale and the end popups.
void GameScene::EndTutorials() {
  if (auto* tutorials = gameBoard ? gameBoard->tutorialManager.Get() : nullptr)
    tutorials->EndTutorials();
}

void GameScene::AdvanceFrontier() {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const int next = std::max(1, Common::PlayerKeys::StoredNextLevel());
  // Compared before the store changes. With 12 stored, winning level 12 sets the flag and stores
  // 13; winning level 5 clears it and leaves 12. A stored value below 1 counts as 1, so a first
  // win on level 1 stores 2.
  if (app) app->unlockedNextLevel = next == level().id;
  if (next == level().id) {
    if (app) app->UpdateWinStreakStep(false);
    Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, level().id + 1);
  } else if (app) {
    app->RestoreWinStreakIfReplayedOldLevel();
  }
}

Engine::Task<> GameScene::OpenWinPopupAsync() {
  co_await Engine::Delay(kEndPopupDelaySeconds, DestroyToken());
  co_await OpenWinPopup();
}

Engine::Task<> GameScene::OpenWinPopup() {
  const int points = gameBoard->bonusRushCounter;
  if (auto* rush = Common::BonusRushManager::Instance.TryGet()) {
    // Points are earned first, so the test that follows already counts this level. Once they
    // suffice for the next step, the progress popup is skipped.
    rush->EarnProgress(points);
    if (rush->IsBonusRushActive.Value() && !rush->EarnedEnoughForNextStep() &&
        rush->EarnedProgress.Value() > 0 && GetWorld().HasTemplate(kBonusRushProgressPopup)) {
      auto progress = co_await OpenPopupAsync<Core::Popup>(kBonusRushProgressPopup);
      // The progress popup animates the points and closes itself; the win popup follows while
      // it fades out.
      if (auto* view = ViewOf<IBonusRushProgressView>(progress))
        co_await view->ShowEarningAnimations();
      else if (auto* popup = progress.TryGet())
        co_await popup->ExecuteDialog();
    }
  }
  co_await OpenWinPopupInternal();
}

Engine::Task<> GameScene::OpenWinPopupInternal() {
  Play("WinPopup");
  auto popup = co_await OpenPopupAsync<Core::Popup>(kWinPopup);
  const int score = gameBoard->gameState.score;
  const StarsResult stars = StoreLevelResult(level(), score);
  if (auto* win = ViewOf<IWinView>(popup)) win->SetStars(stars.shown);
  // Only an improvement counts: going from 1 star to 3 adds 2, while a replay at or below the best
  // adds 0.
  if (auto* pass = Common::SeasonPassManager::Instance.TryGet(); pass && pass->IsSeasonStarted())
    pass->SetCurrentProgress(pass->Progress.Value() + stars.stored - stars.previous);
  auto* end = ViewOf<IEndGameView>(popup);
  if (end) end->SetLevel(level().id);
  GlimbetAnalytics::IncLevelAttempts();
  GlimbetAnalytics::LevelPassed(gameBoard->remainedMoves, stars.stored, gameBoard->boosterUsing);
  if (end) {
    end->SetScore(score);
    if (auto* group = gameUi ? gameUi->GoalGroup() : nullptr) end->SetGoals(*group);
  }
  // Moves on from whatever level was selected, after replays as well as new levels.
  if (auto* app = Common::PuzzleMatchManager::instance.TryGet()) app->lastSelectedLevel += 1;
}

Engine::Task<> GameScene::OpenLosePopup() {
  // The win branch of CheckEndGame ends the tutorials itself; a loss does it here, before its
  // popup opens.
  EndTutorials();
  Play("Lose");
  auto popup = co_await OpenPopupAsync<Core::Popup>(kLosePopup);
  if (auto* end = ViewOf<IEndGameView>(popup)) {
    end->SetLevel(level().id);
    end->SetScore(gameBoard->gameState.score);
    if (auto* group = gameUi ? gameUi->GoalGroup() : nullptr) end->SetGoals(*group);
  }
}

Engine::Task<> GameScene::OpenNoMovesOrTimePopupAsync(int bonusRushCount) {
  co_await Engine::Delay(kEndPopupDelaySeconds, DestroyToken());
  co_await OpenNoMovesOrTimePopup(bonusRushCount);
}

Engine::Task<> GameScene::OpenNoMovesOrTimePopup(int bonusRushCount) {
  Play("BigWoosh");
  auto popup = co_await OpenPopupAsync<Core::Popup>(kNoMovesOrTimePopup);
  if (auto* offer = ViewOf<INoMovesView>(popup)) {
    offer->SetBonusRushCount(bonusRushCount);
    offer->SetGameScene(*this);
  }
}

void GameScene::OnPauseButtonPressed() {
  // The button works as a toggle: it opens the settings over a free screen and closes them when
  // they are open. Under any other popup it does nothing.
  if (OpenPopups().empty()) {
    OpenPopupAsync<Core::Popup>(kInGameSettingsPopup).Forget();
    return;
  }
  for (const auto& open : OpenPopups())
    if (open.templateName == kInGameSettingsPopup && open.popup)
      if (auto* settings = open.popup->GetComponent<Core::Popup>()) {
        settings->Close();
        // Leaves at once, since closing may change the list being walked.
        return;
      }
}

Engine::Task<> GameScene::OpenPopup(std::string popupName) {
  co_await OpenPopupAsync<Core::Popup>(std::move(popupName));
}

// currentBoosterButton must be set first, as EnableBoosterMode does, because the prompt depends on
// its type. A Switch booster leaves the prompt's text as it was.
void GameScene::ArmBooster() {
  boosterMode = true;
  FadeInInGameBoosterOverlay();
  gameBoard->OnBoosterModeEnabled();
  auto* button = currentBoosterButton.Get();
  if (button && button->GetBoosterType() != Common::BoosterType::Switch)
    if (auto* prompt = ingameBoosterText.TryGet())
      prompt->SetText(TranslatedText::GetSelectTilebText());
}

void GameScene::DisableBoosterMode() {
  // The button reference stays set; Route does not look at it while this flag is false.
  boosterMode = false;
  FadeOutInGameBoosterOverlay();
}

void GameScene::SetOverlayAlpha(float alpha) {
  // A clear prompt is not on screen at all.
  if (auto* prompt = ingameBoosterText.TryGet())
    if (auto* group = prompt->GetGameObject().GetComponentInParent<Engine::CanvasGroup>())
      group->GetGameObject().SetActive(alpha > 0);
  for (Engine::Component* part : {static_cast<Engine::Component*>(ingameBoosterPanel.TryGet()),
                                  static_cast<Engine::Component*>(ingameBoosterText.TryGet())})
    if (part)
      if (auto* group = part->GetGameObject().GetComponentInParent<Engine::CanvasGroup>())
        group->alpha = alpha;
}

void GameScene::SetOverlayBlocking(bool blocks) {
  if (auto* panel = ingameBoosterPanel.TryGet())
    if (auto* group = panel->GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = blocks;
}

void GameScene::FadeInInGameBoosterOverlay() {
  auto* panel = ingameBoosterPanel.TryGet();
  if (!panel) return;
  // Raycasts are blocked only when the fade ends, after 0.4 seconds. The tween is kept so that
  // disarming or clearing the screen can stop it.
  ingameBoosterBgTweenId =
      GetWorld()
          .Tweens()
          .Value(
              0, 1, kOverlayFadeInSeconds, [this](float alpha) { SetOverlayAlpha(alpha); },
              &panel->GetGameObject())
          .OnComplete([this] { SetOverlayBlocking(true); });
}

void GameScene::FadeOutInGameBoosterOverlay() {
  // Otherwise both fades would write the alpha in turn.
  ingameBoosterBgTweenId.Kill();
  auto* panel = ingameBoosterPanel.TryGet();
  if (!panel) return;
  GetWorld()
      .Tweens()
      .Value(
          1, 0, kOverlayFadeOutSeconds, [this](float alpha) { SetOverlayAlpha(alpha); },
          &panel->GetGameObject())
      .OnComplete([this] { SetOverlayBlocking(false); });
}

void GameScene::ShowComplimentText(ComplimentType type) {
  if (gameFinished || !fxPool) return;
  auto& pool = fxPool->complimentTextPool;
  auto* source = pool.TryGet();
  Engine::Canvas* parent = hudCanvas.TryGet();
  if (!parent) parent = canvas.TryGet();
  // Checked before GetObject, so no banner leaves the pool without a canvas to go on.
  if (!source || !parent) return;
  auto& banner = source->GetObject();
  banner.SetParent(&parent->GetGameObject());
  banner.SetAsLastSibling();
  if (auto* text = banner.GetComponent<ComplimentText>()) text->SetComplimentType(type);
}

void GameScene::PraiseCascade(int cascades) {
  // The longest run is tested first: a cascade of 6 misses Yummy and earns Super, and one of 2
  // earns nothing.
  if (cascades >= kYummyCascade)
    ShowComplimentText(ComplimentType::Yummy);
  else if (cascades >= kSuperCascade)
    ShowComplimentText(ComplimentType::Super);
  else if (cascades >= kGoodCascade)
    ShowComplimentText(ComplimentType::Good);
}

}  // namespace Palvenor::Game
