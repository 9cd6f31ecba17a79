/*
 * Paints the stored coin balance into the label at start, then repaints it through the same method
 * on each change the wallet reports.
 */
#include "game/menus/buy_coins_bar.hpp"

#include "engine/core/services.hpp"
#include "game/player/coins_system.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::UI {
void BuyCoinsBar::Start() {
  OnCoinsChanged(static_cast<int>(Engine::Prefs().GetInt(Common::PlayerKeys::kCoins, 0)));
  // With no manager or wallet there is nothing to subscribe to, and the label keeps the stored
  // balance.
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  auto* wallet = app ? app->coinsSystem.TryGet() : nullptr;
  if (wallet) wallet->coinsChanged.Subscribe(this, [this](int coins) { OnCoinsChanged(coins); });
}

void BuyCoinsBar::OnCoinsChanged(int coins) {
  if (auto* label = numCoinsText.TryGet()) label->SetText(TranslatedText::FormatWholeNumber(coins));
}

}  // namespace Palvenor::Game::UI
