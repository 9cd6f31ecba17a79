#include "game/menus/tutorials/pre_level_tutorials.hpp"

#include <memory>
#include <utility>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/store/key_value_store.hpp"
#include "engine/tween/tween.hpp"
#include "game/menus/start_level_popup.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::BonusType;
using Common::PuzzleMatchManager;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* o = object.TryGet()) o->SetActive(shown);
}

bool StoredAsDone(std::string_view key) {
  return Engine::Prefs().GetInt(key) == 1;
}

// Above the canvas that draws the popup and its cover: the menu's, or the level screen's own
// canvas for popups, which stands over its HUD.
void Raise(Core::RaisedControl& raised, Engine::GameObject& control, int order,
           Core::RaisedControl::Touch touch) {
  raised.Raise(control, Core::RaisedControl::DrawingOrder(control) + order, touch);
}

}  // namespace

// Bonuses.

void BonusesTutorial::Start() {
  StartTutorial().Forget();
}

bool BonusesTutorial::IsTutorialCompleted() {
  return StoredAsDone(BonusesSaveKey);
}

void BonusesTutorial::SetTutorialCompleted() {
  Engine::Prefs().SetInt(BonusesSaveKey, 1);
}

Engine::Task<> BonusesTutorial::StartTutorial() {
  auto* app = PuzzleMatchManager::instance.TryGet();
  const int nextLevel = Common::PlayerKeys::StoredNextLevel();
  if (!app || nextLevel < app->gameConfig.bonusesTutorialLevel || IsTutorialCompleted()) co_return;
  const Engine::CancellationToken token = DestroyToken();

  // A pack of every bonus the player has none of, to try. Debts and stocks stay as they are.
  for (BonusType type : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb})
    if (PuzzleMatchManager::GetBonusesCount(type) == 0)
      app->SetBonusCount(type, app->gameConfig.ingameBonusAmount[type]);
  if (auto* shown = popup.TryGet()) shown->UpdateBonusesCount();
  // The colour bomb has its own word once the player has met it as a booster.
  const auto& starts = app->gameConfig.boosterStartLevel;
  const auto colorBombStart = starts.find(Common::BoosterType::ColorBomb);
  const bool colorBombStep =
      nextLevel > (colorBombStart == starts.end() ? 0 : colorBombStart->second);

  // Shown, not to be used: a bonus picked now would be spent on the level.
  using Touch = Core::RaisedControl::Touch;
  if (auto* bonuses = _bonusesPanel.TryGet())
    Raise(_bonusesCanvas, *bonuses, kRaisedOrder, Touch::FallsThrough);
  Show(panel, true);
  Show(textLabelStep1, true);
  co_await Engine::Delay(kStepSeconds, token);
  Show(textLabelStep1, false);
  _bonusesCanvas.Lower();

  if (colorBombStep) {
    Show(textLabelStep2, true);
    if (auto* colorBomb = _colorBomb.TryGet())
      Raise(_bonusesCanvas, *colorBomb, kRaisedOrder, Touch::FallsThrough);
    co_await Engine::Delay(kStepSeconds, token);
  }

  _bonusesCanvas.Lower();
  Show(panel, false);
  Show(textLabelStep2, false);
  SetTutorialCompleted();
}

// Win streak.

void WinStreakTutorial::Bob(bool on) {
  auto* arrow = tutorialArrow.TryGet();
  if (!arrow) return;
  auto& tweens = GetWorld().Tweens();
  tweens.Kill(*arrow);
  auto& transform = arrow->GetTransform();
  if (!on) {
    transform.SetAnchoredPosition(arrowRest_);
    return;
  }
  arrowRest_ = transform.AnchoredPosition();
  tweens.AnchorPosition(*arrow, arrowRest_ - glm::vec2{0, kArrowBob}, kArrowBobSeconds)
      .SetLoops(-1, Engine::LoopType::Yoyo);
}

void WinStreakTutorial::Start() {
  StartTutorial().Forget();
}

bool WinStreakTutorial::IsTutorialCompleted() {
  return StoredAsDone(WinStreakSaveKey);
}

void WinStreakTutorial::SetTutorialCompleted() {
  Engine::Prefs().SetInt(WinStreakSaveKey, 1);
}

Engine::Task<> WinStreakTutorial::StartTutorial() {
  auto* app = PuzzleMatchManager::instance.TryGet();
  // The bonuses always come first: on the popup that introduces them this one waits its turn.
  const bool bonusesShown = Engine::Prefs().GetInt(BonusesTutorial::BonusesSaveKey) != 0;
  if (!app || Common::PlayerKeys::StoredNextLevel() < app->gameConfig.winStreakStartLevel ||
      IsTutorialCompleted() || !bonusesShown)
    co_return;
  auto* button = winStreakInfoButton.TryGet();
  if (!button) co_return;
  const Engine::CancellationToken token = DestroyToken();

  // Of the lifted block only the info button takes taps.
  using Touch = Core::RaisedControl::Touch;
  if (auto* block = _winStreakPanel.TryGet())
    Raise(_winStreakCanvas, *block, kRaisedOrder, Touch::FallsThrough);
  Raise(_buttonGraphicRaycaster, button->GetGameObject(), kButtonOrder, Touch::Taken);
  Show(panel, true);
  Show(textLabelStep1, true);
  Show(tutorialArrow, true);
  Bob(true);

  // The button's own action, the win streak's explanation, runs as well.
  auto tapped = std::make_shared<bool>(false);
  Engine::Subscription click = button->onClick.Subscribe(this, [tapped] { *tapped = true; });
  auto isTapped = [tapped] { return *tapped; };
  co_await Engine::WaitUntil(isTapped, token);
  click.Dispose();

  _buttonGraphicRaycaster.Lower();
  _winStreakCanvas.Lower();
  Show(panel, false);
  Show(textLabelStep1, false);
  Bob(false);
  Show(tutorialArrow, false);
  SetTutorialCompleted();
}

}  // namespace Palvenor::Game::Popups
