// The reward tooltip's look: a small cream panel with a row of prize icons, each with its amount
// beneath it; the panel narrows to the prizes it shows.

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/tooltip.hpp"
#include "game/skin/skin.hpp"
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game {
namespace {

constexpr int kSlots = 4;
constexpr glm::vec2 kIconSize{110, 110};
constexpr float kAmountHeight = 52;
// The amount tucks a little under its icon, as counts do on the board's goals.
constexpr float kAmountTuck = 12;
constexpr float kAmountTextSize = 40;
constexpr float kPadding = 34;
constexpr float kSpacing = 26;
constexpr glm::vec2 kTooltipSize{kSlots * (kIconSize.x + kSpacing) + 2 * kPadding,
                                 kIconSize.y + kAmountHeight - kAmountTuck + 2 * kPadding};

// An icon, and its amount under it: hiding the icon hides both.
void Slot(Engine::GameObject& row, TooltipReward& tooltip, int index) {
  auto& icon = skin::Picture(row, fmt::format("Reward{}", index), "Ui/Coin", kIconSize);
  auto& amount = skin::Label(icon.GetGameObject(), "Amount", "0", kAmountTextSize);
  auto& t = amount.GetTransform();
  t.SetAnchors({0, 0}, {1, 0});
  t.SetPivot({0.5f, 1});
  t.SetSizeDelta({kSpacing, kAmountHeight});
  t.SetAnchoredPosition({0, kAmountTuck});
  tooltip.rewardTooltipIcons.emplace_back(icon);
  tooltip.rewardTooltipText.emplace_back(amount);
}

}  // namespace

void RegisterTooltipTemplates(Engine::World& world) {
  world.RegisterTemplate(TooltipReward::kTemplate, [](Engine::GameObject& root) {
    root.GetTransform().MakeRect();
    root.GetTransform().SetSizeDelta(kTooltipSize);
    auto& tooltip = root.AddComponent<TooltipReward>();
    auto& content = skin::Node(root, "Content", kTooltipSize);
    skin::Panel(content);
    auto& row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    row.padding = {kPadding, kPadding, kPadding, kPadding + kAmountHeight - kAmountTuck};
    row.spacing = kSpacing;
    row.childAlignment = Engine::ChildAlignment::UpperCenter;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    content.AddComponent<Engine::ContentSizeFitter>().horizontalFit =
        Engine::ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < kSlots; ++i) Slot(content, tooltip, i);
    tooltip.tooltipContent = content;
  });
}

}  // namespace Palvenor::Game
