// The bonus shop's look: the bonus's name on the ribbon, its picture glowing on a round well with
// the pack size on a pink badge, its description, and a green buy button that carries the price
// beside a coin; the player's coins show on a pill above the price.

#include "engine/core/world.hpp"
#include "game/play/popups/buy_bonus_popup.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr glm::vec2 kStageSize{340, 270};
constexpr glm::vec2 kWellSize{250, 250};
constexpr glm::vec2 kGlowSize{360, 360};
constexpr float kGlowAlpha = 0.55f;
constexpr glm::vec2 kPictureSize{210, 210};
constexpr glm::vec2 kPackBadgeAt{104, -84};
constexpr float kPackBadgeScale = 1.3f;
constexpr glm::vec2 kBuyButtonSize{460, 150};

}  // namespace

void RegisterBuyBonusPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(BuyBonusPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<BuyBonusPopup>();
    popup.lineBonusSprite = "Ui/BonusLine";
    popup.bombBonusSprite = "Ui/BonusBomb";
    popup.colorBombSprite = "Ui/BonusColorBomb";

    skin::Dialog dialog(root, "");
    popup.bonusNameText = dialog.Title();
    auto& stage = skin::Node(dialog.Body(), "Stage", kStageSize);
    skin::Glow(stage, "Glow", kGlowSize, kGlowAlpha);
    skin::Picture(stage, "Well", "Ui/Bubble", kWellSize);
    popup.bonusImage = skin::Picture(stage, "Bonus", popup.lineBonusSprite, kPictureSize);
    auto* pack = skin::Badge(stage, "Pack", "1");
    auto& badge = *pack->GetGameObject().Parent();
    badge.GetTransform().SetAnchoredPosition(kPackBadgeAt);
    badge.GetTransform().SetLocalScale(kPackBadgeScale);
    popup.bonusAmountText = pack;
    popup.bonusDescriptionText = dialog.Paragraph("");
    // The coins in hand, right above the price they pay.
    popup.numCoinsText = skin::CoinPill(dialog.Body(), "Coins");
    auto& buy = dialog.Button("Buy", "", popup, &BuyBonusPopup::OnBuyButtonPressed,
                              skin::Tone::Green, kBuyButtonSize);
    popup.bonusCostText = CoinPriceOn(buy, kBuyButtonSize.y);
    dialog.CloseButton(static_cast<Core::Popup&>(popup), &Core::Popup::Close);
  });
}

}  // namespace Palvenor::Game::Popups
