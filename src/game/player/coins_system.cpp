/*
 * Each change reads the stored balance, writes the clamped result and publishes what was really
 * stored.
 */
#include "game/player/coins_system.hpp"

#include <algorithm>
#include <limits>

#include "game/player/player_keys.hpp"

namespace Palvenor::Game::Common {

int CoinsSystem::Balance() {
  return std::max(0, PlayerKeys::StoredInt(PlayerKeys::kCoins));
}

void CoinsSystem::BuyCoins(int amount) {
  // Adding in long long keeps the sum from overflowing before Store clamps it.
  const int balance = Store(static_cast<long long>(Balance()) + amount);
  coinsChanged.OnNext(balance);
  coinsAdded.OnNext(balance);
}

void CoinsSystem::SpendCoins(int amount) {
  coinsChanged.OnNext(Store(static_cast<long long>(Balance()) - amount));
}

int CoinsSystem::Store(long long balance) {
  // A balance of 30 less 50 comes here as -20 and is stored as 0.
  const auto stored =
      static_cast<int>(std::clamp<long long>(balance, 0, std::numeric_limits<int>::max()));
  Engine::Prefs().SetInt(PlayerKeys::kCoins, stored);
  return stored;
}

}  // namespace Palvenor::Game::Common
