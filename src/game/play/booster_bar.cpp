/*
 * Carries the player's booster counts from PuzzleMatchManager to the buttons and turns a tap into
 * booster mode or the shop popup. SetData decides which buttons show, while UpdateAmount only
 * rewrites counts. References are tested before use, so an unbound button is skipped.
 */
#include "game/play/booster_bar.hpp"

#include <fmt/format.h>

#include "game/board/game_board.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/popups/buy_boosters_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::UI {

using Common::BoosterType;
using Common::PuzzleMatchManager;

namespace {

void Refresh(const Engine::Ref<BuyBoosterButton>& button, BoosterType type) {
  if (auto* shown = button.TryGet()) shown->UpdateAmount(PuzzleMatchManager::GetBoosterCount(type));
}

// Shows the button with its count when its booster is open at the selected level.
void ShowWhenAvailable(const Engine::Ref<BuyBoosterButton>& button, BoosterType type,
                       const Common::Level& level) {
  auto* shown = button.TryGet();
  if (!shown) return;
  const bool available = BoosterBar::IsBoosterAvailable(level, type);
  shown->GetGameObject().SetActive(available);
  // A button that was just hidden keeps its old count; showing it again through here refreshes it.
  if (available) shown->UpdateAmount(PuzzleMatchManager::GetBoosterCount(type));
}

}  // namespace

// At zero the text keeps its last number, unseen because its group is hidden.
void BuyBoosterButton::UpdateAmount(int amount) {
  const bool none = amount == 0;
  if (auto* group = amountGroup.TryGet()) group->SetActive(!none);
  if (auto* more = moreGroup.TryGet()) more->SetActive(none);
  if (!none)
    if (auto* text = amountText.TryGet()) text->SetText(fmt::format("{}", amount));
}

void BuyBoosterButton::OnButtonPressed() {
  auto* screen = gameScene.TryGet();
  auto* board = screen ? screen->gameBoard.TryGet() : nullptr;
  // Without a screen or board the tap goes on, and TapFlow tests the screen again itself.
  if (board && board->currentlyAwarding) return;
  TapFlow().Forget();
}

Engine::Task<> BuyBoosterButton::TapFlow() {
  // The count is read once, at the tap; the board spends one only when it applies the booster.
  if (PuzzleMatchManager::GetBoosterCount(boosterType) != 0) {
    if (auto* screen = gameScene.TryGet()) screen->EnableBoosterMode(*this);
    co_return;
  }
  auto* scene = gameScene.TryGet();
  if (!scene) co_return;
  auto popup = co_await scene->OpenPopupAsync<Popups::BuyBoostersPopup>(kBuyPopupTemplate);
  // The popup gets its button before the dialog runs, as the dialog is for that button's booster.
  popup->SetBooster(*this);
  co_await popup->ExecuteDialog();
}

void BuyBoosterButton::RunParticles() {
  if (auto* effect = particles.TryGet()) effect->Play();
}

void BoosterBar::SetData(const Common::Level& level) {
  ShowWhenAvailable(button1, BoosterType::Lollipop, level);
  ShowWhenAvailable(button2, BoosterType::Bomb, level);
  ShowWhenAvailable(button5, BoosterType::Cross, level);
}

bool BoosterBar::IsBoosterAvailable(const Common::Level&, BoosterType type) {
  auto* app = PuzzleMatchManager::instance.TryGet();
  if (!app) return false;
  // The start level itself counts: with a start level of 9, the button is hidden at 8 and shown at
  // 9.
  return app->lastSelectedLevel >= app->gameConfig.boosterStartLevel.at(type);
}

void BoosterBar::UpdateAmount() {
  Refresh(button1, BoosterType::Lollipop);
  Refresh(button2, BoosterType::Bomb);
  // Kept current even while hidden, so the count is right if a screen switches this button on.
  Refresh(button4, BoosterType::ColorBomb);
  Refresh(button5, BoosterType::Cross);
}

}  // namespace Palvenor::Game::UI
