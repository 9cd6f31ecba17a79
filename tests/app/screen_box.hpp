#pragma once
// Where a widget is drawn on the screen of a running game, in pixels, for tests that ask whether
// two things a player sees overlap.

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Testing {

// A rectangle on the screen, in pixels.
struct Box {
  glm::vec2 min, max;
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool Inside(const Box& o) const {
    return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
  }
  glm::vec2 Size() const { return max - min; }
};

// Where the object's rectangle is drawn, its own and its parents' scales included.
inline Box OnScreen(Engine::World& world, const Engine::GameObject& object) {
  const Engine::Canvas* canvas = nullptr;
  for (const Engine::GameObject* at = &object; at; at = at->Parent())
    if (auto* own = at->GetComponent<Engine::Canvas>()) canvas = own;
  const auto toPixels = world.GetSystem<Engine::RenderSystem>()->CanvasToPixels(*canvas);
  const Engine::Transform& t = object.GetTransform();
  const Engine::Rect r = t.LocalRect();
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (glm::vec2 corner :
       {r.Min(), r.Max(), glm::vec2{r.x, r.y + r.height}, glm::vec2{r.x + r.width, r.y}}) {
    const glm::vec2 p = toPixels.Apply(t.TransformPoint(corner));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

}  // namespace Palvenor::Testing
