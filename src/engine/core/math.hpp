/*
 * Holds small value types for placing and tinting things in 2D. An Affine2 keeps the images of the
 * x and y axes in a and b and the offset in t; FromTrs builds one, the product chains two and
 * Inverse undoes one.
 */
#pragma once
// Small 2D maths shared by the scene, the UI and drawing.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Palvenor::Engine {

// x' = a.x * x + b.x * y + t.x, likewise y': rotation, scale and translation in one.
struct Affine2 {
  glm::vec2 a{1, 0};
  glm::vec2 b{0, 1};
  glm::vec2 t{0, 0};

  // Scales, then rotates, then moves: with 90 degrees, scale (2, 1) and position (5, 0), the point
  // (1, 0) goes to (2, 0), to (0, 2) and at last to (5, 2).
  static Affine2 FromTrs(glm::vec2 position, float degrees, glm::vec2 scale) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
  }
  glm::vec2 Apply(glm::vec2 p) const { return a * p.x + b * p.y + t; }
  glm::vec2 ApplyVector(glm::vec2 v) const { return a * v.x + b * v.y; }
  Affine2 operator*(const Affine2& o) const {  // this after o
    // The axes are directions and take no offset; only o's origin is moved by t.
    return {ApplyVector(o.a), ApplyVector(o.b), Apply(o.t)};
  }
  Affine2 Inverse() const {
    float det = a.x * b.y - b.x * a.y;
    // A scale of 0 on either axis cannot be undone; the identity comes back instead.
    if (std::abs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    glm::vec2 ia{b.y * inv, -a.y * inv};
    glm::vec2 ib{-b.x * inv, a.x * inv};
    return {ia, ib, -(ia * t.x + ib * t.y)};
  }
  float RotationDegrees() const { return std::atan2(a.y, a.x) * 180.f / std::numbers::pi_v<float>; }
  // Lengths carry no sign, so a scale of -2 reads as 2.
  glm::vec2 Scale() const { return {std::hypot(a.x, a.y), std::hypot(b.x, b.y)}; }
};

// An axis-aligned rectangle: position of its lower-left corner and its size (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  // 0xff8000 gives r 1, g 128 / 255 (about 0.5) and b 0.
  static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// t is not clamped: a t of 2 lands as far beyond y as y is from x.
inline Color Lerp(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

}  // namespace Palvenor::Engine
