// The reshuffle popup's look: a small cream card with three of the board's gems circling above
// the line that says the level is being mixed anew.

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "game/play/popups/regen_level_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

constexpr glm::vec2 kCardSize{820, 420};
constexpr glm::vec2 kRingSize{200, 200};
constexpr float kRingY = 75;
constexpr float kRingRadius = 62;
constexpr glm::vec2 kGemSize{92, 92};
// The ring makes a full turn in 360 / 240 = 1.5 seconds; the sign sets the direction.
constexpr float kRingDegreesPerSecond = -240;
constexpr float kTextHeight = 110;
constexpr float kTextY = 40;
constexpr std::array kGems{"Game/Red", "Game/Yellow", "Game/Blue"};

void GemRing(Engine::GameObject& card) {
  auto& ring = skin::Node(card, "Gems", kRingSize);
  ring.GetTransform().SetAnchoredPosition({0, kRingY});
  for (std::size_t i = 0; i < kGems.size(); ++i) {
    // The gems stand at 90, 210 and 330 degrees, at about (0, 62), (-54, -31) and (54, -31).
    // Neighbours are about 107 apart, so gems of 92 do not overlap; a larger gem needs a larger
    // radius. The step of 120 fits exactly three gems.
    const float angle = glm::radians(90.f + 120.f * static_cast<float>(i));
    auto& gem = skin::Picture(ring, "Gem", kGems[i], kGemSize);
    gem.GetTransform().SetAnchoredPosition(
        {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)});
  }
  // Only the ring turns: the gems are its children and are carried round with it.
  ring.AddComponent<Engine::Spin>().degreesPerSecond = kRingDegreesPerSecond;
}

}  // namespace

void RegisterRegenLevelPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(RegenLevelPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    root.GetTransform().MakeRect();
    root.GetTransform().Stretch();
    auto& popup = root.AddComponent<RegenLevelPopup>();
    auto& card = skin::Node(root, "Window", kCardSize);
    skin::Panel(card);
    GemRing(card);
    auto& text = skin::InkLabel(card, "Text", "", skin::kBodyTextSize);
    text.Style().wrap = false;
    text.GetTransform().SetAnchors({0, 0}, {1, 0});
    text.GetTransform().SetPivot({0.5f, 0});
    // The anchors span the card's width, so this size is relative to it: 820 - 120 leaves 700 for
    // the line, 60 clear on each side.
    text.GetTransform().SetSizeDelta({-120, kTextHeight});
    text.GetTransform().SetAnchoredPosition({0, kTextY});
    popup.text = text;
  });
}

}  // namespace Palvenor::Game
