#pragma once
// The row of in-level booster buttons under the board. A button shows how many boosters of its
// kind the player owns, or a green plus when there are none; a tap with boosters in hand arms
// booster mode on the level-play screen, and a tap with none opens the shop popup that sells a
// pack for coins. At every level build the bar shows the Lollipop, Bomb and Cross buttons whose
// start level the selected level has reached; the Switch and ColorBomb buttons are shown or
// hidden by the screen's template alone.

#include <string>

#include "engine/fx/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/text.hpp"
#include "game/board/board_views.hpp"
#include "game/model/enumerations.hpp"
#include "game/play/game_scene.hpp"
#include "game/player/app_manager_hooks.hpp"

namespace Palvenor::Game::UI {

class BuyBoosterButton final : public Engine::Component, public Common::IBoosterButton {
  LUMI_COMPONENT(BuyBoosterButton)
 public:
  static constexpr const char* kBuyPopupTemplate = "Popups/BuyBoostersPopup";

  Common::BoosterType boosterType = Common::BoosterType::Lollipop;
  // The level-play screen: it arms booster mode and holds the shop popup.
  Engine::Ref<GameScene> gameScene;
  Engine::Ref<Engine::GameObject> amountGroup;
  // Shown instead of the count while the player owns none.
  Engine::Ref<Engine::GameObject> moreGroup;
  Engine::Ref<Engine::Text> amountText;
  // Played when a bought pack lands on the button.
  Engine::Ref<Engine::UiParticles> particles;

  Common::BoosterType GetBoosterType() const override { return boosterType; }
  void UpdateAmount(int amount) override;
  // Ignored while the board turns the moves left into bonus pieces.
  void OnButtonPressed();
  void RunParticles();

 private:
  Engine::Task<> TapFlow();
};

class BoosterBar final : public Engine::Component,
                         public Common::IBoardBoosterBar,
                         public IBoosterBarView {
  LUMI_COMPONENT(BoosterBar)
 public:
  Engine::Ref<BuyBoosterButton> button1;  // Lollipop
  Engine::Ref<BuyBoosterButton> button2;  // Bomb
  Engine::Ref<BuyBoosterButton> button3;  // Switch: the bar leaves it alone
  Engine::Ref<BuyBoosterButton> button4;  // ColorBomb: refreshed, never shown or hidden here
  Engine::Ref<BuyBoosterButton> button5;  // Cross

  // At every level build; the level itself is not read, only the selected level number.
  void SetData(const Common::Level& level) override;
  // Whether the button of that kind shows at the selected level; a kind without a configured
  // start level is an error.
  static bool IsBoosterAvailable(const Common::Level& level, Common::BoosterType type);
  // Every stored count but the Switch booster's, after the app manager stored one.
  void UpdateAmount() override;
};

// Builds the bar, its five buttons and their badges under parent, the buttons bound to the
// level-play screen; the Switch and ColorBomb buttons start hidden.
BoosterBar& BuildBoosterBar(Engine::GameObject& parent, GameScene& gameScene);

}  // namespace Palvenor::Game::UI
