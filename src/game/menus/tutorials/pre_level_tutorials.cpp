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

}  // namespace

Engine::Ref<Engine::Canvas> RaiseAboveCover(Engine::GameObject& object, int order) {
  // Above the canvas that draws the popup and its cover: the menu's, or the level screen's own
  // canvas for popups, which stands over its HUD.
  int base = 0;
  for (auto* up = object.Parent(); up; up = up->Parent())
    if (auto* drawing = up->GetComponent<Engine::Canvas>();
        drawing && (drawing->overrideSorting || drawing->IsRootCanvas())) {
      base = drawing->sortingOrder;
      break;
    }
  auto& canvas = object.AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = "UI";
  canvas.sortingOrder = base + order;
  return Engine::Ref<Engine::Canvas>(&canvas);
}

void LowerFromCover(Engine::Ref<Engine::Canvas>& canvas) {
  if (auto* raised = std::exchange(canvas, {}).TryGet()) raised->GetWorld().Destroy(*raised);
}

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

  if (auto* bonuses = _bonusesPanel.TryGet())
    _bonusesCanvas = RaiseAboveCover(*bonuses, kRaisedOrder);
  Show(panel, true);
  Show(textLabelStep1, true);
  co_await Engine::Delay(kStepSeconds, token);
  Show(textLabelStep1, false);
  LowerFromCover(_bonusesCanvas);

  if (colorBombStep) {
    Show(textLabelStep2, true);
    if (auto* colorBomb = _colorBomb.TryGet())
      _bonusesCanvas = RaiseAboveCover(*colorBomb, kRaisedOrder);
    co_await Engine::Delay(kStepSeconds, token);
  }

  LowerFromCover(_bonusesCanvas);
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
  if (!app || Common::PlayerKeys::StoredNextLevel() < app->gameConfig.winStreakStartLevel ||
      IsTutorialCompleted() || !BonusesTutorial::IsTutorialCompleted())
    co_return;
  auto* button = winStreakInfoButton.TryGet();
  if (!button) co_return;
  const Engine::CancellationToken token = DestroyToken();

  if (auto* block = _winStreakPanel.TryGet())
    _winStreakCanvas = RaiseAboveCover(*block, kRaisedOrder);
  _buttonGraphicRaycaster = RaiseAboveCover(button->GetGameObject(), kButtonOrder);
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

  LowerFromCover(_buttonGraphicRaycaster);
  LowerFromCover(_winStreakCanvas);
  Show(panel, false);
  Show(textLabelStep1, false);
  Bob(false);
  Show(tutorialArrow, false);
  SetTutorialCompleted();
}

}  // namespace Palvenor::Game::Popups
