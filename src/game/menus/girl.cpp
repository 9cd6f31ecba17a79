/*
 * Scales a picture to its parent's room with its proportions kept, centres it, and packs the
 * resulting size into a signature that changes with it.
 */
#include "game/menus/girl.hpp"

#include <algorithm>
#include <bit>

#include "engine/scene/game_object.hpp"

namespace Palvenor::Game::UI {

glm::vec2 FitInParent::Fitted() const {
  const auto* parent = GetGameObject().Parent();
  if (!parent || native.x <= 0 || native.y <= 0) return native;
  const Engine::Rect room = parent->GetTransform().LocalRect();
  // A 400 by 800 picture in a 300 by 400 room with a limit of 1 gets min(0.75, 0.5, 1) = 0.5, so
  // 200 by 400.
  const float scale = std::min({room.width / native.x, room.height / native.y, maxScale});
  return native * std::max(scale, 0.f);
}

void FitInParent::ApplyAxis(int axis) {
  // One pass sets both dimensions, so the other axis has nothing left to do.
  if (axis != 0) return;
  auto& t = GetTransform();
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetSizeDelta(Fitted());
}

std::uint64_t FitInParent::Signature() const {
  const glm::vec2 size = Fitted();
  return (std::uint64_t{std::bit_cast<std::uint32_t>(size.x)} << 32) |
         std::bit_cast<std::uint32_t>(size.y);
}

}  // namespace Palvenor::Game::UI
