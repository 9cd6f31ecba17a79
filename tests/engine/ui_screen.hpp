#pragma once
// A world with one screen canvas of 1080 x 1920 pixels and a finger, for the UI tests: rectangles
// are given in screen pixels from the top left, as a tap is.

#include <string>

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/render_system.hpp"

namespace Palvenor::Engine::Testing {

// A coloured rectangle: the least a finger can hit.
class Box : public Graphic {
  LUMI_COMPONENT(Box)
 public:
  void Populate(DrawContext& context) override {
    const Rect r = GetTransform().LocalRect();
    context.SpriteRect(GetTransform().LocalToWorld(), r, nullptr, {0, 0, 1, 1}, color);
  }
};

struct PixelRect {
  float x, y, width, height;  // from the top left of the screen
};

class Screen {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr float kWidth = 1080, kHeight = 1920;

  Screen() : root(&AddCanvas("Canvas", 0)) {}

  // A canvas over the whole screen, drawn over those of lower order.
  GameObject& AddCanvas(std::string name, int sortingOrder) {
    auto& canvas = world.CreateObject(std::move(name));
    canvas.AddComponent<Canvas>().sortingOrder = sortingOrder;
    Frame();  // the canvas takes the screen's size at the next layout
    return canvas;
  }

  // An object over the given pixels under parent (the canvas when none), hit by a Box unless
  // told otherwise.
  GameObject& Area(std::string name, PixelRect at, GameObject* parent = nullptr, bool box = true,
                   glm::vec2 pivot = {0.5f, 0.5f}) {
    GameObject& p = parent ? *parent : *root;
    GameObject& go = world.CreateObject(std::move(name), &p);
    Transform& t = go.GetTransform();
    t.SetPivot(pivot);
    t.SetSize({at.width, at.height});
    glm::vec2 corner{at.x, kHeight - (at.y + at.height)};  // lower left, y up
    glm::vec2 place = corner + glm::vec2{at.width, at.height} * pivot;
    const Transform& pt = p.GetTransform();
    t.SetAnchoredPosition(pt.InverseTransformPoint(place) - pt.LocalRect().Center());
    if (box) go.AddComponent<Box>();
    return go;
  }
  // The top edge of an object, in screen pixels.
  static float TopPixel(const GameObject& object) {
    Rect r = object.GetTransform().WorldRect();
    return kHeight - (r.y + r.height);
  }

  void Frame(InputFrame input = {}) {
    world.Frame(kFrameSeconds, input);
    pointer_ = input.pointer;
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += kFrameSeconds) Frame({.pointer = pointer_});
  }
  void Press(glm::vec2 at) { Frame({.pointer = at, .down = true, .pressed = true}); }
  void Hold(glm::vec2 at) { Frame({.pointer = at, .down = true}); }
  void Release(glm::vec2 at) { Frame({.pointer = at, .released = true}); }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  // Press, move in even steps over the frames, release at the end.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 6) {
    Press(from);
    for (int i = 1; i <= frames; ++i) Hold(from + (to - from) * (float(i) / frames));
    Release(to);
  }
  void Wheel(glm::vec2 at, float steps) { Frame({.pointer = at, .wheel = steps}); }

  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>(world);
  EventSystem& events = world.AddSystem<EventSystem>(world);
  GameObject* root;

 private:
  glm::vec2 pointer_{0, 0};
};

}  // namespace Palvenor::Engine::Testing
