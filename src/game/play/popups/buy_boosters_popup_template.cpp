// The booster shop's look: the booster's name on the ribbon, its picture glowing on a round well
// with the pack size on a pink badge, its description, and a green buy button that carries the
// price beside a coin; the player's coins show on a pill above the price.

#include "engine/core/world.hpp"
#include "game/play/popups/buy_boosters_popup.hpp"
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
constexpr float kCoinSize = 96;
// The face of a pill sits above its lip, so its middle is a little higher than the node's.
constexpr float kCoinLift = 6;

// The price label of the buy button, which makes room on its left for a coin.
Engine::Text& PriceOn(Core::AnimatedButton& button) {
  auto& node = button.GetGameObject();
  auto& coin = skin::Picture(node, "Coin", "Ui/Coin", {kCoinSize, kCoinSize});
  coin.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  coin.GetTransform().SetAnchoredPosition({kCoinSize * 0.85f, kCoinLift});
  auto& price = *node.FindChild("Label")->GetComponent<Engine::Text>();
  price.GetTransform().Stretch(kCoinSize * 1.45f, kBuyButtonSize.y * 0.16f, kBuyButtonSize.y * 0.3f,
                               0);
  return price;
}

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
    popup.boosterCostText = PriceOn(buy);
    dialog.CloseButton(static_cast<Core::Popup&>(popup), &Core::Popup::Close);
  });
}

}  // namespace Palvenor::Game::Popups
