/*
 * Fills the popup before a level from the player's stored progress and turns its buttons into
 * changes of the game's state. Start shows the stars, the title and the win streak once; after
 * that, Play and Close compete for a single decision, guarded by closing_. The win-streak
 * explanation is a second popup, opened through the parent scene, which marks the step reached
 * when it starts.
 */
#include "game/menus/start_level_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

using Common::PuzzleMatchManager;

namespace {

// Stars are stored per level, so level 12 reads the key "level_stars_12".
int StoredStars(int level) {
  return Common::PlayerKeys::StoredInt(fmt::format("level_stars_{}", level));
}

// Nothing waits for the change of state, so the caller goes on to close its popup. Without a state
// manager this does nothing.
void ChangeStateLater(const char* state) {
  if (auto* states = StateManager::Instance.TryGet()) states->ChangeState(state).Forget();
}

}  // namespace

void StartLevelPopup::Start() {
  auto& app = *PuzzleMatchManager::instance;
  const int earned = StoredStars(app.lastSelectedLevel);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // The signed comparison matters: with 2 stars the first two light up, and with 0 or less none
    // does.
    if (auto* star = stars[i].TryGet()) star->SetActive(static_cast<int>(i) < earned);
  }
  for (auto& button : bonusSelectionButtons) {
    // Passed on here once, so parentScene has to be set before Start runs.
    if (auto* b = button.TryGet()) b->parentScene = parentScene;
  }
  if (auto* title = titleText.TryGet())
    title->SetText(fmt::format("{} {}", TranslatedText::GetLevelText(), app.lastSelectedLevel));
  SetUpWinStreak();
}

void StartLevelPopup::SetUpWinStreak() {
  auto& app = *PuzzleMatchManager::instance;
  // The player's progress, not the level chosen, decides whether the streak shows.
  if (Common::PlayerKeys::StoredNextLevel() < app.gameConfig.winStreakStartLevel) {
    // This method only hides the row and never shows it, so the template must leave it active.
    if (auto* root = winStreakRoot.TryGet()) root->SetActive(false);
    return;
  }
  const auto step = static_cast<std::size_t>(app.GetWinStreakStep());
  // Each step is also an index: step 3 takes the fourth picture. A step beyond the list leaves the
  // picture as it was.
  if (auto* icon = winStreakRewardIcon.TryGet(); icon && step < winStreakRewardIcons.size())
    icon->SetSprite(winStreakRewardIcons[step]);
  if (auto* scale = winStreakProgressScale.TryGet(); scale && step < winStreakScaleIcons.size())
    scale->SetSprite(winStreakScaleIcons[step]);
  if (auto* text = winStreakProgressText.TryGet())
    text->SetText(fmt::format("{}/{}", step, app.gameConfig.WinStreakItems.size()));
}

// The flag stops presses that reach the code, and the canvas group stops them in the interface;
// the flag alone still works when the popup has no group.
void StartLevelPopup::StopTakingPresses() {
  closing_ = true;
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->interactable = false;
}

void StartLevelPopup::Play() {
  if (closing_) return;
  StopTakingPresses();
  // What the buttons show selected now is what the level start places and pays for.
  UI::BonusSelectionButton::KeepSelections(GetGameObject());
  ChangeStateLater(StateManager::kGameplay);
  // The base class is called directly, since this class's own Close would return at once now that
  // closing_ is set.
  Popup::Close();
}

void StartLevelPopup::Close() {
  if (closing_) return;
  StopTakingPresses();
  // Over level play the menu is switched off: closing goes back to the map.
  if (!GetWorld().FindObjectOfType<MenuScene>()) ChangeStateLater(StateManager::kLevels);
  Popup::Close();
}

void StartLevelPopup::ShowWinStreakPopup() {
  if (closing_) return;
  OpenWinStreakPopup().Forget();
}

// After the first wait, nothing here reads a member of this popup; keep it so, as this popup can
// close in the meantime.
Engine::Task<> StartLevelPopup::OpenWinStreakPopup() {
  auto* scene = parentScene.TryGet();
  if (!scene) co_return;
  auto popup = co_await scene->OpenPopupAsync<WinStreakPopup>(kWinStreakPopup);
  co_await popup->ExecuteDialog();
}

void StartLevelPopup::UpdateBonusesCount() {
  for (auto& button : bonusSelectionButtons) {
    if (auto* b = button.TryGet()) b->UpdateAmount();
  }
}

void WinStreakPopup::Start() {
  // The template leaves every ring visible, so all are hidden first. Step 2 then shows mark 1,
  // while step 0 or a step past the last mark shows none.
  for (auto& flag : selectedRewardFlags) {
    if (auto* mark = flag.TryGet()) mark->SetActive(false);
  }
  const int step = PuzzleMatchManager::instance->GetWinStreakStep();
  if (step > 0 && step <= static_cast<int>(selectedRewardFlags.size())) {
    if (auto* mark = selectedRewardFlags[step - 1].TryGet()) mark->SetActive(true);
  }
}

void WinStreakPopup::OnContinuePressed() {
  OnPlayButtonPressed();
  Close();
}

}  // namespace Palvenor::Game::Popups
