// The booster shop's look: the booster's name on the ribbon, its picture glowing on the stage
// with the pack size on a pink badge, its description, and a green buy button that carries the
// price beside a coin; the player's coins show on a pill above the price.

#include "engine/core/world.hpp"
#include "game/play/popups/buy_boosters_popup.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Game::Popups {
namespace {

// The booster stands on its glow alone, without a well.
constexpr ShopLook kLook{.stage = {320, 260},
                         .glow = {340, 340},
                         .glowAlpha = 0.5f,
                         .picture = {230, 230},
                         .packBadgeAt = {100, -80},
                         .buyButton = {440, 150}};

}  // namespace

void RegisterBuyBoostersPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(BuyBoostersPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<BuyBoostersPopup>();
    popup.lollipopSprite = "Ui/BoosterLollipop";
    popup.bombSprite = "Ui/BoosterBomb";
    popup.switchSprite = "Ui/BoosterSwitch";
    popup.colorBombSprite = "Ui/BoosterColorBomb";
    popup.crossSprite = "Ui/BoosterCross";

    const ShopParts parts =
        ShopDialog(root, popup, &BuyBoostersPopup::OnBuyButtonPressed, kLook, popup.lollipopSprite);
    popup.boosterNameText = *parts.name;
    popup.boosterImage = *parts.picture;
    popup.boosterAmountText = parts.pack;
    popup.boosterDescriptionText = *parts.description;
    popup.numCoinsText = *parts.coins;
    popup.boosterCostText = *parts.price;
  });
}

}  // namespace Palvenor::Game::Popups
