#pragma once
// The menu's coin counter: the wallet's balance with the thousands grouped as the player's
// language writes them, following every change for as long as the counter lives.

#include "engine/scene/component.hpp"
#include "engine/ui/text.hpp"
#include "game/core/translated_text.hpp"

namespace Palvenor::Game::UI {

class BuyCoinsBar : public Engine::Component {
  LUMI_COMPONENT(BuyCoinsBar)
 public:
  Engine::Ref<Engine::Text> numCoinsText;

  void OnCoinsChanged(int coins);

 protected:
  void Start() override;
};

}  // namespace Palvenor::Game::UI
