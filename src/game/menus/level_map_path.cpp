#include "game/menus/level_map_path.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"

namespace Palvenor::Game {
namespace {
constexpr float kFirstStone = 0.28f;
constexpr float kLastStone = 0.56f;
constexpr float kTileOverlap = 3;
}  // namespace

glm::vec2 LevelMapPath::PointAt(float level) const {
  const float step = level - 1;
  return {swing * std::sin(step * turnPerLevel), bottomMargin + step * levelSpacing};
}

void LevelMapPath::Lay(const std::vector<Engine::GameObject*>& buttons) {
  const auto count = static_cast<int>(buttons.size());
  const float height =
      bottomMargin + topMargin + static_cast<float>(std::max(count - 1, 0)) * levelSpacing;
  auto& content = GetTransform();
  content.SetSizeDelta({content.SizeDelta().x, height});

  auto place = [](Engine::GameObject& object, glm::vec2 at) {
    auto& t = object.GetTransform();
    t.SetAnchors({0.5f, 0}, {0.5f, 0});
    t.SetAnchoredPosition(at);
  };
  for (int i = 0; i < count; ++i) place(*buttons[i], PointAt(static_cast<float>(i + 1)));

  auto& world = GetWorld();
  if (auto* parent = stones.TryGet()) {
    for (int level = 1; level < count; ++level) {
      for (int s = 1; s <= stonesBetween; ++s) {
        // The stones keep clear of the buttons at either end.
        const float along = kFirstStone + (kLastStone - kFirstStone) * static_cast<float>(s - 1) /
                                              static_cast<float>(std::max(stonesBetween - 1, 1));
        auto& stone = world.CreateObject("Stone", parent);
        stone.GetTransform().MakeRect();
        stone.GetTransform().SetSizeDelta(stoneSize);
        place(stone, PointAt(static_cast<float>(level) + along));
        auto& image = stone.AddComponent<Engine::Image>(stoneSprite);
        image.raycastTarget = false;
      }
    }
  }
  if (auto* parent = scenery.TryGet()) {
    const int tiles = static_cast<int>(std::ceil(height / tileHeight));
    for (int i = 0; i < tiles; ++i) {
      auto& tile = world.CreateObject("Garden", parent);
      auto& t = tile.GetTransform();
      t.MakeRect();
      t.SetAnchors({0, 0}, {1, 0});
      t.SetPivot({0.5f, 0});
      // Neighbouring tiles overlap a little, so no seam shows between them.
      t.SetSizeDelta({0, tileHeight + 2 * kTileOverlap});
      t.SetAnchoredPosition({0, static_cast<float>(i) * tileHeight - kTileOverlap});
      auto& image = tile.AddComponent<Engine::Image>(tileSprite);
      image.raycastTarget = false;
    }
  }
}

}  // namespace Palvenor::Game
