#pragma once
// The offer made when a level runs out of moves: extra moves for coins, at a price that rises
// with each purchase in the run, or once a run for watching a video. Leaving warns first when a
// win streak or the level's bonus-rush points would be lost, and then opens the lose popup.

#include <string>
#include <vector>

#include "engine/reactive/reactive.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/model/game_configuration.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/play_views.hpp"
#include "game/play/popups/lose_events_warning.hpp"

namespace Palvenor::Game::Popups {

class NoMovesOrTimePopup final : public Core::Popup, public INoMovesView, public LoseEventsWarning {
  LUMI_COMPONENT(NoMovesOrTimePopup)
 public:
  static constexpr const char* kTemplate = "Popups/NoMovesOrTimePopup";
  static constexpr std::string_view kLocation = "OutOfMoves";

  // The popup's own copy, read when it is first shown.
  Common::GameConfiguration gameConfig;
  Engine::Ref<Engine::Text> numCoinsText;
  Engine::Ref<Engine::GameObject> movesGroup;
  Engine::Ref<Engine::GameObject> buyMovesTextObject;
  Engine::Ref<Engine::Text> title1Text;
  Engine::Ref<Engine::Text> title2Text;
  Engine::Ref<Engine::Text> numExtraMovesText;
  Engine::Ref<Engine::Text> costText;
  // Coins burst from the buy button when moves are bought.
  Engine::Ref<Engine::GameObject> coinParticles;
  Engine::Ref<Engine::GameObject> extraMovesForAds;
  // The moves a video gives, on the ad button.
  Engine::Ref<Engine::Text> adMovesText;
  Engine::Ref<GameScene> gameScene;
  bool firstExitTry = true;
  int tempBonusRushCount = 0;

  void SetGameScene(GameScene& scene) override;
  void SetBonusRushCount(int bonusRushCount) override { SetTempBonusRushCount(bonusRushCount); }
  void SetTempBonusRushCount(int bonusRushCount) { tempBonusRushCount = bonusRushCount; }
  void OnPlayButtonPressed();
  void OnPlayForAdButtonPressed();
  void OnExitButtonPressed();
  void ExitFromNoMovesPopup();
  void OnCoinsChanged(int numCoins);
  void OnAdAvailableEvent();
  void OnAdUnavailableEvent();
  void OnAdRewardedEvent();

  // The price of the next purchase: the list's entry for the purchases made, the last one after.
  static int PriceOf(const std::vector<int>& costs, int purchases);

 protected:
  void Start() override;

 private:
  bool IsTimeLevel() const;
  // True when the popup may still act: not closing, and nothing bought or continued yet.
  bool TakeAction();
  void ShowAdOffer(bool available);

  bool acted_ = false;
};

void RegisterNoMovesOrTimePopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
