#pragma once
// What the booster and bonus shops share: the buy button's price beside a coin, the payment for a
// pack, and the bought pack that flies from the shop's picture onto the button it was bought for,
// shrinking as it goes and drawn over everything on the way.

#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/base_scene.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Popups {

// The price label of a buy button of the given height, with room on its left for a coin.
Engine::Text& CoinPriceOn(Core::AnimatedButton& button, float buttonHeight);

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
