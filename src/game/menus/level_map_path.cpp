/*
 * Works out the winding path with one formula, PointAt, and uses it to place the level buttons and
 * the stones between them. Lay sizes the content first and hands the finished path to the garden
 * last.
 */
#include "game/menus/level_map_path.hpp"

#include <algorithm>
#include <cmath>

#include "game/menus/level_map_garden.hpp"

namespace Palvenor::Game {
namespace {
constexpr float kFirstStone = 0.28f;
constexpr float kLastStone = 0.56f;
}  // namespace

// Level 1 is step 0, so it sits in the middle at bottomMargin; with the default fields level 2 is
// near (196, 760).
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

  if (auto* path = stones.TryGet()) {
    path->Clear();
    for (int level = 1; level < count; ++level) {
      // Three stones land at 0.28, 0.42 and 0.56 of the way up; a lone stone divides by 1 instead
      // of 0 and stays at 0.28.
      for (int s = 1; s <= stonesBetween; ++s) {
        // The stones keep clear of the buttons at either end.
        const float along = kFirstStone + (kLastStone - kFirstStone) * static_cast<float>(s - 1) /
                                              static_cast<float>(std::max(stonesBetween - 1, 1));
        path->Add({.sprite = stoneSprite, .at = PointAt(static_cast<float>(level) + along)});
      }
    }
    path->Finish();
  }
  if (auto* garden = scenery.TryGet()) LayGarden(*this, count, *garden);
}

}  // namespace Palvenor::Game
