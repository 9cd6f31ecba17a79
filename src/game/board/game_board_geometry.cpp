// Where the cells lie and what the camera shows. The board is centred on x = 0 and on the
// world y of its centre object; the camera shows the widest board the configuration allows
// across the whole width, and on a wide screen shrinks it so that the HUD above and the booster
// bar below keep their bands.

#include <algorithm>

#include "engine/render/render_system.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/piece_templates.hpp"

namespace Palvenor::Game::Common {

glm::vec2 GameBoard::CellPosition(int x, int y) const {
  const float centreY = boardCenter ? boardCenter->GetTransform().Position().y : 0;
  return {tileW * x - tileW * (level.width - 1) / 2,
          tileH * (level.height - 1) / 2 - tileH * y + centreY};
}

float GameBoard::FitCamera(Engine::ImageSize screen) const {
  const auto cells = static_cast<float>(gameConfig.maxFieldSize);
  const float aspect = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  const float width = tileW * cells + 2 * (fit.frameOutset + fit.sideMargin);
  const float height = tileH * cells + 2 * fit.frameOutset + fit.hudBand + fit.boosterBand;
  // Half heights: the one that fits the width, and the one that fits the height.
  const float byWidth = width * aspect / 2;
  const float byHeight = height / 2;
  return std::max(byWidth, byHeight) * gameConfig.GetZoomLevel(screen);
}

// The new gems of a refill start above the board and show from the top edge of its cells on,
// and in a column whose first cell lies lower, below a hole, from the top edge of that cell; at
// the sides and below, a landing gem may swell past its cell.
void GameBoard::ClipPiecesToBoard() {
  auto* render = GetWorld().GetSystem<Engine::RenderSystem>();
  if (!render || tilePositions.empty()) return;
  glm::vec2 low = tilePositions.front();
  glm::vec2 high = low;
  for (const glm::vec2 centre : tilePositions) {
    low = glm::min(low, centre);
    high = glm::max(high, centre);
  }
  const glm::vec2 margin = glm::vec2(tileW, tileH) / 2.0f + fit.frameOutset;
  low -= margin;
  high += glm::vec2(margin.x, tileH / 2);
  Engine::LayerClip clip{.bounds = {low.x, low.y, high.x - low.x, high.y - low.y}};
  for (int x = 0; x < level.width; ++x) {
    int top = 0;
    while (top < level.height && IsHoleCell(x, top)) ++top;
    if (top == 0 || top == level.height) continue;
    const glm::vec2 first = tilePositions[CellIndex(x, top)];
    clip.columns.push_back({first.x - tileW / 2, first.x + tileW / 2, first.y + tileH / 2});
  }
  render->SetLayerClip(kPiecesLayer, std::move(clip));
}

void GameBoard::SizeCamera() {
  auto* camera = mainCamera.TryGet();
  if (!camera) return;
  // The device knows the screen before anything is drawn on it.
  Engine::ImageSize screen{};
  if (const auto* device = GetWorld().Services().device) screen = device->ScreenSize();
  if (screen.width <= 0 || screen.height <= 0)
    if (const auto* render = GetWorld().GetSystem<Engine::RenderSystem>())
      screen = render->OutputSize();
  camera->orthographicSize = FitCamera(screen);
}

}  // namespace Palvenor::Game::Common
