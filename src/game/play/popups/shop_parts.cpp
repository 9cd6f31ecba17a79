/*
 * Puts together a shop's dialog, takes the payment for a pack and launches the bought pack's
 * flight. ShopBody makes what stands above the buy button and leaves the price unset, which
 * CoinPriceOn supplies once the button exists. PayForPack changes the balance and the stored count
 * but no label, while LaunchBoughtPack only moves a picture and neither pays nor counts.
 */
#include "game/play/popups/shop_parts.hpp"

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr float kCoinSize = 96;
// The face of a pill sits above its lip, so its middle is a little higher than the node's.
constexpr float kCoinLift = 6;

}  // namespace

Engine::Text& CoinPriceOn(Core::AnimatedButton& button, float buttonHeight) {
  auto& node = button.GetGameObject();
  auto& coin = skin::Picture(node, "Coin", "Ui/Coin", {kCoinSize, kCoinSize});
  coin.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  coin.GetTransform().SetAnchoredPosition({kCoinSize * 0.85f, kCoinLift});
  // The button must already have a child named Label with a Text on it.
  auto& price = *node.FindChild("Label")->GetComponent<Engine::Text>();
  // The coin's middle is at 96 * 0.85 = 81.6, so it ends at 129.6; the left inset of 139.2 starts
  // the price about 10 further on.
  price.GetTransform().Stretch(kCoinSize * 1.45f, buttonHeight * 0.16f, buttonHeight * 0.3f, 0);
  return price;
}

ShopParts ShopBody(skin::Dialog& dialog, const ShopLook& look, std::string sprite) {
  ShopParts parts;
  parts.name = &dialog.Title();
  auto& stage = skin::Node(dialog.Body(), "Stage", look.stage);
  skin::Glow(stage, "Glow", look.glow, look.glowAlpha);
  if (look.well) skin::Picture(stage, "Well", "Ui/Bubble", *look.well);
  parts.picture = &skin::Picture(stage, "Picture", std::move(sprite), look.picture);
  parts.pack = skin::Badge(stage, "Pack", "1");
  // Badge returns the text, but the plate around it is what has to be moved and scaled, hence the
  // parent.
  auto& badge = parts.pack->GetGameObject().Parent()->GetTransform();
  badge.SetAnchoredPosition(look.packBadgeAt);
  badge.SetLocalScale(look.packBadgeScale);
  parts.description = &dialog.Paragraph("");
  parts.coins = &skin::CoinPill(dialog.Body(), "Coins");
  return parts;
}

Engine::GameObject& LaunchBoughtPack(Engine::GameObject& button, const Engine::Image* picture) {
  auto& world = button.GetWorld();
  auto& icon = world.CreateObject(kBoughtPackName);
  auto& t = icon.GetTransform();
  t.MakeRect();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetPivot({0.5f, 0.5f});
  icon.SetParent(&button);
  auto& image = icon.AddComponent<Engine::Image>(picture ? picture->SpriteName() : std::string());
  image.color = Engine::Color{1, 1, 1, 1};
  image.raycastTarget = false;
  image.preserveAspect = true;
  image.SetNativeSize();
  if (picture) t.SetPosition(picture->GetTransform().Position());
  auto& canvas = icon.AddComponent<Engine::Canvas>();
  // The copy is a child of the button, so without its own sorting it would be drawn in the
  // button's order and could pass under the popup.
  canvas.overrideSorting = true;
  canvas.sortingLayer = "UI";
  canvas.sortingOrder = kBoughtPackOrder;
  world.Tweens().MoveWorld(icon, button.GetTransform().Position(), kBoughtPackSeconds);
  // Both tweens last as long as DeliverPack waits before it destroys the icon, so all three must
  // share this constant.
  world.Tweens().Scale(icon, {0, 0}, kBoughtPackSeconds);
  return icon;
}

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string_view text) {
  if (auto* shown = label.TryGet()) shown->SetText(text);
}

bool PayForPack(const PackPurchase& purchase) {
  // A balance equal to the cost is enough. The check comes before every effect, so a refusal
  // leaves no sound, count or report behind.
  if (Common::CoinsSystem::Balance() < purchase.cost) return false;
  if (auto* sound = Core::SoundManager::instance.TryGet()) sound->PlaySound(kPackPurchaseSound);
  Common::PuzzleMatchManager::instance->coinsSystem->SpendCoins(purchase.cost);
  // A plain write: the store saves it with the frame's other changes.
  Engine::Prefs().SetInt(purchase.countKey, purchase.owned + purchase.pack);
  GlimbetAnalytics::ItemSpent(purchase.sink, purchase.cost, GlimbetAnalytics::TCBuyItem);
  GlimbetAnalytics::ItemAcquired(purchase.item, purchase.pack, GlimbetAnalytics::TCBuyItem);
  return true;
}

}  // namespace Palvenor::Game::Popups
