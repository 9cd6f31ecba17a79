#pragma once
// What a drawable is handed while a frame's draw list is built: the mapping from world units to
// output pixels, the current clip rectangle and the accumulated opacity.

#include <glm/common.hpp>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"

namespace Palvenor::Engine {

inline Rgba8 ToRgba8(const Color& c) {
  auto byte = [](float v) {
    // Never negative after the clamp, so adding a half rounds to nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + .5f);
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

struct DrawContext {
  DrawList* list = nullptr;
  Affine2 worldToPixels;  // y down, top left at (0, 0)
  ClipRect clip;
  float alpha = 1;
  BlendMode blend = BlendMode::Alpha;
  float pixelsPerWorldUnit = 1;

  // A quad given by four corners in the drawable's local space (lower left, lower right, upper
  // right, upper left) with their texture coordinates.
  void Quad(const Affine2& localToWorld, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
            const Color& color, TextureId texture) const {
    Color c = color;
    c.a *= alpha;
    if (c.a <= 0) return;
    Rgba8 rgba = ToRgba8(c);
    Affine2 m = worldToPixels * localToWorld;
    // The draw list wants clockwise from the top left on screen.
    const int order[4] = {3, 2, 1, 0};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {m.Apply(corners[order[i]]), rgba, uvs[order[i]]};
    // Upright rectangles (panels, nine-slice cells, icons) land on whole pixels: quads that share
    // an edge then meet without a seam on every rasteriser, and the window and a screenshot
    // agree. Turned and cut quads keep their exact corners.
    if (IsUpright(v))
      for (auto& vertex : v) vertex.position = glm::round(vertex.position);
    list->AddQuad(texture, clip, blend, v);
  }

  static bool IsUpright(const Vertex (&v)[4]) {
    constexpr float kSlack = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < kSlack; };
    return same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
           same(v[0].position.x, v[3].position.x) && same(v[1].position.x, v[2].position.x);
  }

  // An axis-aligned rectangle of the local space showing a part of a sprite (uv in 0..1 of it).
  void SpriteRect(const Affine2& localToWorld, const Rect& r, const Sprite* sprite, Rect part,
                  const Color& color) const {
    const glm::vec2 corners[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    if (!sprite) {
      const glm::vec2 none[4] = {};
      Quad(localToWorld, corners, none, color, kNoTexture);
      return;
    }
    const glm::vec2 uvs[4] = {sprite->Uv(part.Min()), sprite->Uv({part.x + part.width, part.y}),
                              sprite->Uv(part.Max()), sprite->Uv({part.x, part.y + part.height})};
    Quad(localToWorld, corners, uvs, color, sprite->texture);
  }

  // Pixel rectangle of a local rectangle, for clipping.
  ClipRect ToClip(const Affine2& localToWorld, const Rect& r) const {
    Affine2 m = worldToPixels * localToWorld;
    glm::vec2 a = m.Apply(r.Min()), b = m.Apply(r.Max());
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    ClipRect result{x0, y0, x1 - x0, y1 - y0};
    if (clip.width >= 0) {  // intersect with the clip already in force
      int cx1 = std::min(x1, clip.x + clip.width), cy1 = std::min(y1, clip.y + clip.height);
      result.x = std::max(x0, clip.x);
      result.y = std::max(y0, clip.y);
      result.width = std::max(0, cx1 - result.x);
      result.height = std::max(0, cy1 - result.y);
    }
    return result;
  }
};

}  // namespace Palvenor::Engine
