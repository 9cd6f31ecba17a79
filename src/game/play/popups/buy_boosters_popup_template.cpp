// The booster shop's look: the booster's name on the ribbon, its picture glowing on a round well
// with the pack size on a pink badge, its description, and a green buy button that carries the
// price beside a coin; the player's coins show on a pill above the price.

#include "engine/core/world.hpp"
#include "game/play/popups/buy_boosters_popup.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr glm::vec2 kStageSize{320, 260};
constexpr glm::vec2 kGlowSize{340, 340};
constexpr float kGlowAlpha = 0.5f;
constexpr glm::vec2 kPictureSize{230, 230};
constexpr glm::vec2 kPackBadgeAt{100, -80};
constexpr glm::vec2 kBuyButtonSize{440, 150};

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

    skin::Dialog dialog(root, "");
    popup.boosterNameText = dialog.Title();
    auto& stage = skin::Node(dialog.Body(), "Stage", kStageSize);
    skin::Glow(stage, "Glow", kGlowSize, kGlowAlpha);
    popup.boosterImage = skin::Picture(stage, "Booster", popup.lollipopSprite, kPictureSize);
    auto* pack = skin::Badge(stage, "Pack", "1");
    pack->GetGameObject().Parent()->GetTransform().SetAnchoredPosition(kPackBadgeAt);
    popup.boosterAmountText = pack;
    popup.boosterDescriptionText = dialog.Paragraph("");
    // The coins in hand, right above the price they pay.
    popup.numCoinsText = skin::CoinPill(dialog.Body(), "Coins");
    auto& buy = dialog.Button("Buy", "", popup, &BuyBoostersPopup::OnBuyButtonPressed,
                              skin::Tone::Green, kBuyButtonSize);
    popup.boosterCostText = CoinPriceOn(buy, kBuyButtonSize.y);
    dialog.CloseButton(static_cast<Core::Popup&>(popup), &Core::Popup::Close);
  });
}

}  // namespace Palvenor::Game::Popups
