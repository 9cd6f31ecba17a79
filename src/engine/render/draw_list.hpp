#pragma once
// What one frame draws: textured, coloured triangles in batches that share a texture and a clip
// rectangle. The scene fills it; a renderer only replays it.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Palvenor::Engine {

// Colour as straight-alpha RGBA, one byte a channel.
struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba8&) const = default;
};

struct Vertex {
  glm::vec2 position;  // output pixels, top left at (0, 0)
  Rgba8 color;
  glm::vec2 uv;
};

// A clip rectangle in output pixels; width < 0 means no clipping.
struct ClipRect {
  int x = 0, y = 0, width = -1, height = -1;
  bool operator==(const ClipRect&) const = default;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct DrawBatch {
  std::uint32_t texture = 0;  // TextureId; 0 draws untextured (vertex colour only)
  ClipRect clip;
  BlendMode blend = BlendMode::Alpha;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct DrawList {
  Rgba8 clearColor{0, 0, 0, 255};
  std::vector<Vertex> vertices;
  std::vector<std::int32_t> indices;
  std::vector<DrawBatch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }

  // Appends a quad given its four corners clockwise from the top left, merging it into the last
  // batch when texture, clip and blend match.
  void AddQuad(std::uint32_t texture, const ClipRect& clip, BlendMode blend, const Vertex (&v)[4]) {
    if (batches.empty() || batches.back().texture != texture || !(batches.back().clip == clip) ||
        batches.back().blend != blend) {
      batches.push_back({texture, clip, blend, static_cast<std::uint32_t>(indices.size()), 0});
    }
    auto base = static_cast<std::int32_t>(vertices.size());
    vertices.insert(vertices.end(), std::begin(v), std::end(v));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    batches.back().indexCount += 6;
  }
};

}  // namespace Palvenor::Engine
