#pragma once
// Pictures by name, cut from the atlas pages that the asset build makes.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/math.hpp"
#include "engine/platform/platform.hpp"

namespace Palvenor::Engine {

struct Sprite {
  std::string name;
  TextureId texture = kNoTexture;
  glm::vec2 textureSize{1, 1};
  Rect pixels;                // on the page, from its top left
  glm::vec4 border{0};        // nine-slice borders in page pixels: left, bottom, right, top
  glm::vec2 pivot{.5f, .5f};  // from the lower left, 0..1
  float pixelsPerUnit = 1;    // page pixels per world unit

  glm::vec2 Size() const { return pixels.Size() / pixelsPerUnit; }  // in units
  // Texture coordinates of a point given in 0..1 of the sprite, y up.
  glm::vec2 Uv(glm::vec2 f) const {
    return {(pixels.x + f.x * pixels.width) / textureSize.x,
            (pixels.y + (1 - f.y) * pixels.height) / textureSize.y};
  }
};

class SpriteAtlas {
 public:
  // Loads every page listed in index.json of the folder. Returns false when there is none.
  bool LoadFolder(IRenderer& renderer, const std::filesystem::path& folder);
  // Registers a picture made in code (a texture that is not an atlas page).
  void Add(Sprite sprite);
  // The named picture, or null; a missing name is logged once.
  const Sprite* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  const std::map<std::string, Sprite, std::less<>>& All() const { return sprites_; }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace Palvenor::Engine
