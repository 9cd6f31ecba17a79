// The booster bar's look: a row of purple bubbles, each holding its booster's picture, with a pink
// count badge at the lower right, or the green plus while the player owns none. A bought pack
// lands with a burst of gold sparkles.

#include <string>

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/play/booster_bar.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/shop_button_parts.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::UI {

using Common::BoosterType;

namespace {

constexpr float kBubbleSize = 170;
constexpr glm::vec2 kIconSize{118, 118};
constexpr float kSpacing = 34;
constexpr glm::vec2 kBadgeOffset{52, -54};

BuyBoosterButton& BoosterButton(Engine::GameObject& bar, BoosterType type, GameScene& gameScene) {
  const std::string name(Engine::EnumName(type));
  auto& button = skin::RoundButton(bar, name, "Ui/Bubble", kBubbleSize);
  auto& node = button.GetGameObject();
  skin::Picture(node, "Icon", fmt::format("Ui/Booster{}", name), kIconSize);
  auto& booster = node.AddComponent<BuyBoosterButton>();
  booster.boosterType = type;
  booster.gameScene = gameScene;
  const CountBadge badge = AddCountBadge(node, kBadgeOffset);
  booster.amountText = badge.count;
  booster.amountGroup = badge.countGroup;
  booster.moreGroup = badge.plus;
  booster.moreGroup->SetActive(false);
  booster.particles = AddPackLandingSparkles(node);
  skin::OnClick(button, booster, &BuyBoosterButton::OnButtonPressed);
  return booster;
}

}  // namespace

BoosterBar& BuildBoosterBar(Engine::GameObject& parent, GameScene& gameScene) {
  auto& root = skin::Node(parent, "BoosterBar");
  root.GetTransform().Stretch();
  skin::CentredRow(root, kSpacing);
  auto& bar = root.AddComponent<BoosterBar>();
  bar.button1 = BoosterButton(root, BoosterType::Lollipop, gameScene);
  bar.button2 = BoosterButton(root, BoosterType::Bomb, gameScene);
  bar.button3 = BoosterButton(root, BoosterType::Switch, gameScene);
  bar.button4 = BoosterButton(root, BoosterType::ColorBomb, gameScene);
  bar.button5 = BoosterButton(root, BoosterType::Cross, gameScene);
  // The game offers these two elsewhere; a screen may switch them on.
  bar.button3->GetGameObject().SetActive(false);
  bar.button4->GetGameObject().SetActive(false);
  return bar;
}

}  // namespace Palvenor::Game::UI
