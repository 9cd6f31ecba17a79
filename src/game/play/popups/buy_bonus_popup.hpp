#pragma once
// The shop popup of a pre-level bonus button whose count is 0: the bonus's picture, name and
// description, the pack size and its price, and the player's coins. Buying closes the popup, and
// the pack flies from the popup's picture onto the button, which sparkles as it lands. A closing
// popup takes no more presses, so one popup buys one pack at most.

#include <string>

#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/play/popups/bonus_selection_button.hpp"

namespace Palvenor::Game::Popups {

class BuyBonusPopup final : public Core::Popup {
  LUMI_COMPONENT(BuyBonusPopup)
 public:
  static constexpr const char* kTemplate = UI::BonusSelectionButton::kBuyPopupTemplate;

  std::string lineBonusSprite;
  std::string bombBonusSprite;
  std::string colorBombSprite;
  Engine::Ref<Engine::Text> bonusNameText;
  Engine::Ref<Engine::Text> bonusDescriptionText;
  Engine::Ref<Engine::Image> bonusImage;
  Engine::Ref<Engine::Text> bonusAmountText;
  Engine::Ref<Engine::Text> bonusCostText;
  Engine::Ref<Engine::Text> numCoinsText;
  // The button that opened the popup; set by SetBonus.
  Engine::Ref<UI::BonusSelectionButton> buyButton;

  void SetBonus(UI::BonusSelectionButton& button);
  // Closes the popup and buys one pack when the coins suffice; once per popup.
  void OnBuyButtonPressed();

 protected:
  void Start() override;

 private:
  Engine::Task<> Purchase();
};

void RegisterBuyBonusPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
