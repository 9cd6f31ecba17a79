// The bonus shop's look: the bonus's name on the ribbon, its picture glowing on a round well with
// the pack size on a pink badge, its description, and a green buy button that carries the price
// beside a coin; the player's coins show on a pill above the price.

#include "engine/core/world.hpp"
#include "game/play/popups/buy_bonus_popup.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr ShopLook kLook{.stage = {340, 270},
                         .glow = {360, 360},
                         .glowAlpha = 0.55f,
                         .well = glm::vec2{250, 250},
                         .picture = {210, 210},
                         .packBadgeAt = {104, -84},
                         .packBadgeScale = 1.3f,
                         .buyButton = {460, 150}};

}  // namespace

void RegisterBuyBonusPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(BuyBonusPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<BuyBonusPopup>();
    popup.lineBonusSprite = "Ui/BonusLine";
    popup.bombBonusSprite = "Ui/BonusBomb";
    popup.colorBombSprite = "Ui/BonusColorBomb";

    const ShopParts parts =
        ShopDialog(root, popup, &BuyBonusPopup::OnBuyButtonPressed, kLook, popup.lineBonusSprite);
    popup.bonusNameText = *parts.name;
    popup.bonusImage = *parts.picture;
    popup.bonusAmountText = parts.pack;
    popup.bonusDescriptionText = *parts.description;
    popup.numCoinsText = *parts.coins;
    popup.bonusCostText = *parts.price;
  });
}

}  // namespace Palvenor::Game::Popups
