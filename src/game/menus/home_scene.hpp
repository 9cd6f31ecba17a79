#pragma once
// The boot scene's controller: it asks for consent once, starts the ads, welcomes a brand-new
// player, loads the menu scene and then drops a new player straight into level 1 or reveals the
// home screen.

#include "engine/task/task.hpp"
#include "game/core/base_scene.hpp"

namespace Palvenor::Game::Scenes {

class HomeScene : public Core::BaseScene {
  LUMI_COMPONENT(HomeScene)
 public:
  static constexpr const char* kConsentKey = "AgreeWithPrivacyPolicy";
  static constexpr const char* kMenuScene = "MenuScene";
  static constexpr const char* kGameInitContext = "GameInit";
  static constexpr double kSettleSeconds = 0.1;

  Engine::Task<> LoadingSequence();

 protected:
  void Start() override { LoadingSequence().Forget(); }

 private:
  Engine::Task<> StartGame();
};

}  // namespace Palvenor::Game::Scenes
