#pragma once
// What the booster and bonus shops share: their layout, the buy button's price beside a coin, the
// payment for a pack, and the bought pack that flies from the shop's picture onto the button it was
// bought for, shrinking as it goes and drawn over everything on the way.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/model/enumerations.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {

// The price label of a buy button of the given height, with room on its left for a coin.
Engine::Text& CoinPriceOn(Core::AnimatedButton& button, float buttonHeight);

// The measures of a shop: the stage on which the item's picture glows, on a round well when the
// picture has no ground of its own, the pack size badge on its shoulder, and the buy button.
struct ShopLook {
  glm::vec2 stage{0, 0};
  glm::vec2 glow{0, 0};
  float glowAlpha = 0.5f;
  std::optional<glm::vec2> well;
  glm::vec2 picture{0, 0};
  glm::vec2 packBadgeAt{0, 0};
  float packBadgeScale = 1;
  glm::vec2 buyButton{0, 0};
};

// What a shop's popup fills in when it opens.
struct ShopParts {
  Engine::Text* name = nullptr;
  Engine::Image* picture = nullptr;
  Engine::Text* pack = nullptr;
  Engine::Text* description = nullptr;
  Engine::Text* coins = nullptr;
  Engine::Text* price = nullptr;
};

// The dialog above the buy button: the item's name on the ribbon, its picture on the stage with
// the pack size, its description and the player's coins on a pill right above the price.
ShopParts ShopBody(skin::Dialog& dialog, const ShopLook& look, std::string sprite);

// A shop's whole dialog: its body, the green buy button with the price beside a coin, and the
// close button.
template <class Shop>
ShopParts ShopDialog(Engine::GameObject& root, Shop& shop, void (Shop::*buy)(),
                     const ShopLook& look, std::string sprite) {
  skin::Dialog dialog(root, "");
  ShopParts parts = ShopBody(dialog, look, std::move(sprite));
  auto& button = dialog.Button("Buy", "", shop, buy, skin::Tone::Green, look.buyButton);
  parts.price = &CoinPriceOn(button, look.buyButton.y);
  dialog.CloseButton(static_cast<Core::Popup&>(shop), &Core::Popup::Close);
  return parts;
}

// The bought pack's flight to its button: the flying copy's name, and its order, above the
// popups and their backdrops on either screen.
inline constexpr const char* kBoughtPackName = "addBonus";
inline constexpr int kBoughtPackOrder = Core::BaseScene::kPopupCanvasOrder + 5;
inline constexpr double kBoughtPackSeconds = 0.6;

// The flying copy of the picture; it is the caller's to destroy once it has landed.
Engine::GameObject& LaunchBoughtPack(Engine::GameObject& button, const Engine::Image* picture);

// Sets the label's text when the label is there.
void SetLabel(const Engine::Ref<Engine::Text>& label, std::string_view text);

inline constexpr const char* kPackPurchaseSound = "GetCoins";

struct PackPurchase {
  // Where the count of the bought item is stored, and the count before buying.
  std::string countKey;
  int owned = 0;
  int cost = 0;
  int pack = 0;
  Common::SinkResourceType sink{};
  Common::DailyBonusType item{};
};

// Pays for the pack when the coins suffice, with the purchase sound, stores the new count and
// reports the spending and the items; false, and nothing paid, when the coins fall short.
bool PayForPack(const PackPurchase& purchase);

// Flies the bought pack onto its button, which sparkles when it lands if it is still there. The
// flight outlives the shop popup, which is gone before it lands.
template <class Button>
Engine::Task<> DeliverPack(Button& button, const Engine::Image* picture) {
  const Engine::Ref<Button> target = button;
  Engine::Ref<Engine::GameObject> icon = LaunchBoughtPack(button.GetGameObject(), picture);
  co_await Engine::Delay(kBoughtPackSeconds);
  if (auto* landed = target.TryGet()) landed->RunParticles();
  if (auto* flying = icon.TryGet()) Engine::World::Current().Destroy(*flying);
}

}  // namespace Palvenor::Game::Popups
