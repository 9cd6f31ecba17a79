#pragma once
// The shop popup of a booster button whose count is 0: the booster's picture, name and
// description, the pack size and its price, and the player's coins. Buying closes the popup, and
// the pack flies from the popup's picture to the button, which sparkles as it lands.

#include <string>

#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/play/booster_bar.hpp"

namespace Palvenor::Game::Popups {

class BuyBoostersPopup final : public Core::Popup {
  LUMI_COMPONENT(BuyBoostersPopup)
 public:
  static constexpr const char* kTemplate = UI::BuyBoosterButton::kBuyPopupTemplate;

  std::string lollipopSprite;
  std::string bombSprite;
  std::string switchSprite;
  std::string colorBombSprite;
  std::string crossSprite;
  Engine::Ref<Engine::Text> boosterNameText;
  Engine::Ref<Engine::Text> boosterDescriptionText;
  Engine::Ref<Engine::Image> boosterImage;
  Engine::Ref<Engine::Text> boosterAmountText;
  Engine::Ref<Engine::Text> boosterCostText;
  Engine::Ref<Engine::Text> numCoinsText;
  // The button that opened the popup; set by SetBooster.
  Engine::Ref<UI::BuyBoosterButton> buyButton;

  Engine::Image* BoosterImage() const { return boosterImage.TryGet(); }
  void SetBooster(UI::BuyBoosterButton& button);
  // Closes the popup and buys one pack when the coins suffice; once per popup.
  void OnBuyButtonPressed();

 protected:
  void Start() override;

 private:
  Engine::Task<> Purchase();
};

void RegisterBuyBoostersPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
