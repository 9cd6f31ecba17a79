#pragma once
// One pre-level bonus toggle, on the pre-level popup and on the lose popup. It shows how many of
// its bonus the player owns, a lock while bonuses are not yet offered, and a green plus when the
// player owns none. A tap selects or deselects the bonus for the coming level, or, with none
// owned, opens the shop popup that sells a pack. The selection itself is the app manager's: the
// board places and pays for the selected bonuses when play starts.
//
// A selection holds only for the play it was shown for: a button clears its bonus's flag when it
// is set up (it always shows itself unselected) and when its popup goes, unless that popup
// started play and kept the selection for it (KeepSelections).

#include "engine/fx/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/text.hpp"
#include "game/core/base_scene.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::UI {

class BonusSelectionButton final : public Engine::Component {
  LUMI_COMPONENT(BonusSelectionButton)
 public:
  static constexpr const char* kBuyPopupTemplate = "Popups/BuyBonusPopup";

  Common::BonusType bonusType = Common::BonusType::Line;
  // The stored count; its parent object is the count badge.
  Engine::Ref<Engine::Text> countText;
  Engine::Ref<Engine::GameObject> spriteObject;
  // The tick of a selected bonus.
  Engine::Ref<Engine::GameObject> checkbox;
  // Invites a purchase while the player owns none.
  Engine::Ref<Engine::GameObject> plusIcon;
  Engine::Ref<Engine::GameObject> selectedBack;
  // Played when a bought pack lands on the button.
  Engine::Ref<Engine::UiParticles> particles;
  // Shown while bonuses are not yet offered.
  Engine::Ref<Engine::GameObject> lockIcon;
  // Where the shop popup opens; set by the popup that holds the button.
  Engine::Ref<Core::BaseScene> parentScene;

  // Bound to the button's click.
  void Switch();
  // Show the stored count, or the given one, and hide the plus mark.
  void UpdateAmount();
  void UpdateAmount(int amount);
  void RunParticles();

  // Whether the button's bonus is selected now.
  bool IsSelected() const;
  // Keeps the selections of every button under root for the play its popup starts.
  static void KeepSelections(Engine::GameObject& root);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Task<> SwitchFlow();
  bool IsLocked() const;
  void SetSelected(bool selected);
  void ShowSelection(bool selected);

  bool keepSelection_ = false;
};

// Builds a bonus button under parent: a purple bubble with the bonus's picture, the count badge,
// the plus, the tick on a gold halo, the lock and the landing sparkles. The holder sets its
// parentScene.
BonusSelectionButton& BuildBonusSelectionButton(Engine::GameObject& parent, Common::BonusType type);

}  // namespace Palvenor::Game::UI
