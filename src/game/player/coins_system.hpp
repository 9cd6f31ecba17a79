#pragma once
// The coin wallet. The balance lives in the store only ("num_coins"); every change is published
// so that coin labels and sounds follow it.

#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Game::Common {

class CoinsSystem final : public Engine::Component {
  LUMI_COMPONENT(CoinsSystem)
 public:
  // The stored balance, 0 when missing.
  static int Balance();

  // Credits saturate at the largest int rather than wrap to a negative balance.
  void BuyCoins(int amount);
  // Debits never leave less than 0; callers check the balance before they spend.
  void SpendCoins(int amount);

  // The new balance after every credit and every debit.
  Engine::Subject<int> coinsChanged;
  // The new balance after every credit only.
  Engine::Subject<int> coinsAdded;

 private:
  static int Store(long long balance);
};

}  // namespace Palvenor::Game::Common
