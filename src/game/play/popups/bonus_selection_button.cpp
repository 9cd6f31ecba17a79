/*
 * Runs a bonus toggle whose selection is stored outside it, in the app manager's bonusSelection
 * array. Start clears the flag and draws the button unselected, a tap goes through SwitchFlow to
 * flip it or open the shop, and OnDestroy clears it again unless KeepSelections was called first.
 * Flag is the one way to that array, so reads and writes alike cope with a missing manager.
 */
#include "game/play/popups/bonus_selection_button.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"
#include "game/play/popups/buy_bonus_popup.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::UI {

using Common::PuzzleMatchManager;

namespace {

// The tick springs in from a little smaller than its size.
constexpr float kTickFromScale = 0.4f;
constexpr double kTickPopSeconds = 0.25;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* o = object.TryGet()) o->SetActive(shown);
}

// The enum value is the index into the array, so the array must have a slot for each bonus type.
// Null means there is no app manager.
bool* Flag(Common::BonusType type) {
  auto* app = PuzzleMatchManager::instance.TryGet();
  return app ? &app->bonusSelection[static_cast<std::size_t>(type)] : nullptr;
}

}  // namespace

void BonusSelectionButton::Start() {
  const bool locked = IsLocked();
  Show(lockIcon, locked);
  Show(spriteObject, !locked);
  if (auto* count = countText.TryGet()) {
    // The badge is the text's parent, so hiding it takes the count along.
    if (auto* badge = count->GetGameObject().Parent()) badge->SetActive(!locked);
  }
  const int owned = PuzzleMatchManager::GetBonusesCount(bonusType);
  if (auto* count = countText.TryGet()) count->SetText(fmt::format("{}", owned));
  // What the button shows is what is selected: nothing, until the player taps it.
  SetSelected(false);
  // Hidden one by one instead of through ShowSelection(false), which would bring the count badge
  // back on a locked button.
  Show(checkbox, false);
  Show(selectedBack, false);
  Show(plusIcon, owned <= 0 && !locked);
}

void BonusSelectionButton::OnDestroy() {
  // The flag outlives the button, so without this a choice from a dismissed popup would carry over
  // to the next play.
  if (!keepSelection_) SetSelected(false);
}

bool BonusSelectionButton::IsLocked() const {
  const auto* app = PuzzleMatchManager::instance.TryGet();
  // With a tutorial level of 10, a stored next level of 9 is locked and 10 is open. Without an app
  // manager the button counts as unlocked.
  return app && Common::PlayerKeys::StoredNextLevel() < app->gameConfig.bonusesTutorialLevel;
}

bool BonusSelectionButton::IsSelected() const {
  const bool* flag = Flag(bonusType);
  return flag && *flag;
}

void BonusSelectionButton::SetSelected(bool selected) {
  if (bool* flag = Flag(bonusType)) *flag = selected;
}

// Must run before the popup's buttons are destroyed, since OnDestroy reads the mark. It also stops
// further taps.
void BonusSelectionButton::KeepSelections(Engine::GameObject& root) {
  for (auto* button : root.GetComponentsInChildren<BonusSelectionButton>(true))
    button->keepSelection_ = true;
}

void BonusSelectionButton::Switch() {
  SwitchFlow().Forget();
}

Engine::Task<> BonusSelectionButton::SwitchFlow() {
  if (IsLocked()) co_return;
  // A popup that is closing takes no more presses: its choice has been made.
  if (keepSelection_) co_return;
  if (const auto* button = GetComponent<Engine::Button>(); button && !button->IsInteractable())
    co_return;
  if (PuzzleMatchManager::GetBonusesCount(bonusType) <= 0) {
    auto* scene = parentScene.TryGet();
    if (!scene) co_return;
    auto popup = co_await scene->OpenPopupAsync<Popups::BuyBonusPopup>(kBuyPopupTemplate);
    // The popup is given its button before the dialog runs, because both its texts and its
    // purchase depend on it.
    popup->SetBonus(*this);
    co_await popup->ExecuteDialog();
    co_return;
  }
  const bool selected = !IsSelected();
  SetSelected(selected);
  ShowSelection(selected);
}

void BonusSelectionButton::ShowSelection(bool selected) {
  Show(checkbox, selected);
  Show(selectedBack, selected);
  if (auto* count = countText.TryGet()) {
    if (auto* badge = count->GetGameObject().Parent()) badge->SetActive(!selected);
  }
  auto* tick = checkbox.TryGet();
  // Deselecting ends here: the tick is already hidden and needs no animation.
  if (!selected || !tick) return;
  tick->GetTransform().SetLocalScale(kTickFromScale);
  GetWorld()
      .Tweens()
      .Scale(*tick, {1, 1}, kTickPopSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetLink(DestroyToken());
}

void BonusSelectionButton::UpdateAmount() {
  UpdateAmount(PuzzleMatchManager::GetBonusesCount(bonusType));
}

void BonusSelectionButton::UpdateAmount(int amount) {
  if (auto* count = countText.TryGet()) count->SetText(fmt::format("{}", amount));
  // Hidden whatever the amount is; the caller is expected to show a count the player now owns.
  Show(plusIcon, false);
}

void BonusSelectionButton::RunParticles() {
  if (auto* sparkles = particles.TryGet()) sparkles->Play();
}

}  // namespace Palvenor::Game::UI
