// A bonus button's look: a purple bubble holding the bonus's picture, with a pink count badge at
// the lower right, the green plus over it while the player owns none, and, once selected, a gold
// ring about the bubble and a tick in the badge's place. While bonuses are not yet offered a
// padlock stands in the bubble alone. A bought pack lands with a burst of gold sparkles.

#include <string>

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "game/play/popups/bonus_selection_button.hpp"
#include "game/play/shop_button_parts.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::UI {
namespace {

constexpr float kBubbleSize = 170;
constexpr glm::vec2 kIconSize{124, 124};
constexpr glm::vec2 kRingSize{206, 206};
constexpr glm::vec2 kLockSize{96, 110};
constexpr glm::vec2 kBadgeOffset{56, -56};
constexpr glm::vec2 kTickSize{84, 76};

Engine::GameObject& AtBadge(Engine::GameObject& object) {
  object.GetTransform().SetAnchoredPosition(kBadgeOffset);
  return object;
}

}  // namespace

BonusSelectionButton& BuildBonusSelectionButton(Engine::GameObject& parent,
                                                Common::BonusType type) {
  const std::string name(Engine::EnumName(type));
  auto& button = skin::RoundButton(parent, fmt::format("{}Bonus", name), "Ui/Bubble", kBubbleSize);
  auto& node = button.GetGameObject();
  auto& bonus = node.AddComponent<BonusSelectionButton>();
  bonus.bonusType = type;

  bonus.selectedBack = skin::Picture(node, "Selected", "Ui/BonusRing", kRingSize).GetGameObject();
  bonus.spriteObject =
      skin::Picture(node, "Icon", fmt::format("Ui/Bonus{}", name), kIconSize).GetGameObject();
  bonus.lockIcon = skin::Picture(node, "Lock", "Ui/Lock", kLockSize).GetGameObject();
  // The plus lies over the count badge: while the player owns none it is all the badge shows.
  const CountBadge badge = AddCountBadge(node, kBadgeOffset);
  bonus.countText = badge.count;
  bonus.plusIcon = badge.plus;
  bonus.checkbox = AtBadge(skin::Picture(node, "Tick", "Ui/Tick", kTickSize).GetGameObject());
  bonus.particles = AddPackLandingSparkles(node);

  bonus.selectedBack->SetActive(false);
  bonus.lockIcon->SetActive(false);
  bonus.plusIcon->SetActive(false);
  bonus.checkbox->SetActive(false);
  skin::OnClick(button, bonus, &BonusSelectionButton::Switch);
  return bonus;
}

}  // namespace Palvenor::Game::UI
