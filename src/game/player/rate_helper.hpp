#pragma once
// Opens the game's page in the app store when the player chooses to rate the game, through the
// platform's open-URL call and never a shell. The rate-us and settings popups call it. The
// first copy is the one; a later copy removes itself.

#include "engine/scene/component.hpp"

namespace Palvenor::Game {

class RateHelper final : public Engine::Component {
  LUMI_COMPONENT(RateHelper)
 public:
  static RateHelper* Instance();

  void RateUs();

 protected:
  void Awake() override;
};

}  // namespace Palvenor::Game
