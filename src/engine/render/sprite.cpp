/*
 * Fills a map of pictures by name from JSON atlas pages and answers lookups in it. LoadFolder
 * reads the index, then for each page loads the texture and stores its sprites; Add puts in single
 * pictures. Entries of the map stay where they are as others are added, so a pointer from Find can
 * be kept.
 */
#include "engine/render/sprite.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

bool SpriteAtlas::LoadFolder(IRenderer& renderer, const std::filesystem::path& folder) {
  std::ifstream indexFile(folder / "index.json");
  if (!indexFile) return false;
  nlohmann::json index;
  try {
    index = nlohmann::json::parse(indexFile);
  } catch (const std::exception& e) {
    Log::Error("The picture index {} cannot be read: {}", (folder / "index.json").string(),
               e.what());
    return false;
  }
  // The index is either an object with a "pages" list or the bare list itself.
  const auto& pages = index.is_object() ? index.value("pages", nlohmann::json::array()) : index;
  for (const auto& pageName : pages) {
    std::ifstream pageFile(folder / pageName.get<std::string>());
    try {
      auto page = nlohmann::json::parse(pageFile);
      ImageSize size;
      TextureId texture =
          renderer.LoadTexture((folder / page.at("texture").get<std::string>()).string(), size);
      // Without its texture a page is skipped whole, and its names stay unknown.
      if (texture == kNoTexture) continue;
      for (auto& [name, s] : page.at("sprites").items()) {
        Sprite sprite;
        sprite.name = name;
        sprite.texture = texture;
        sprite.textureSize = {size.width, size.height};
        sprite.pixels = {s.at("x").get<float>(), s.at("y").get<float>(), s.at("w").get<float>(),
                         s.at("h").get<float>()};
        if (s.contains("border")) {
          auto b = s["border"];  // left, top, right, bottom as written by the asset build
          // The file's [1, 2, 3, 4] becomes {1, 4, 3, 2}, as the sprite wants bottom before right
          // and top last.
          sprite.border = {b[0].get<float>(), b[3].get<float>(), b[2].get<float>(),
                           b[1].get<float>()};
        }
        if (s.contains("pivot"))
          sprite.pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
        // A sprite's own value wins, then the page's, then 1.
        sprite.pixelsPerUnit = s.value("ppu", page.value("ppu", 1.0f));
        sprites_[name] = std::move(sprite);
      }
    } catch (const std::exception& e) {
      // Sprites stored before the error stay, and the next page is still tried.
      Log::Error("The atlas page {} cannot be read: {}", pageName.dump(), e.what());
    }
  }
  return true;
}

void SpriteAtlas::Add(Sprite sprite) {
  auto name = sprite.name;
  // A picture of the same name is replaced.
  sprites_[name] = std::move(sprite);
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return &it->second;
  // The insert succeeds the first time a name is missed, which limits the log to one line for each
  // name.
  if (!name.empty() && reportedMissing_.insert(std::string(name)).second)
    Log::Error("Missing picture \"{}\"", name);
  return nullptr;
}

}  // namespace Palvenor::Engine
