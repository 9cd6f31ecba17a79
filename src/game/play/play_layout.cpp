/*
 * Fits the HUD above the board and the booster bar below it. Apply gathers the screen, canvas,
 * camera and board measures, LayOutBands turns them into two bands in canvas units, and Place
 * centres an area in its band. Apply runs on each update, so it simply returns while the board,
 * camera or device is missing.
 */
#include "game/play/play_layout.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Game {
namespace {

// Breathing room between a band's content and the board's frame.
constexpr float kGap = 6;

Band Fit(float bottom, float top, float drawnHeight) {
  Band band{.bottom = bottom, .top = top};
  // Content is shrunk but never enlarged. A band of 414 units for a HUD drawn at 470 gives a scale
  // of about 0.88, and a band with no height gives 0.
  band.scale = std::clamp(band.Height() / drawnHeight, 0.0f, 1.0f);
  return band;
}

void Place(Engine::GameObject* area, const Band& band, float width, float height) {
  if (!area) return;
  auto& place = area->GetTransform();
  place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  place.SetPivot({0.5f, 0.5f});
  place.SetSizeDelta({width, height});
  place.SetAnchoredPosition({0, (band.top + band.bottom) / 2});
  place.SetLocalScale(band.scale);
}

}  // namespace

PlayBands LayOutBands(Engine::ImageSize screen, glm::vec4 safeArea, float unitsPerPixel,
                      float cameraHalfHeight, float boardTop, float boardBottom, float hudHeight,
                      float boosterHeight) {
  const float pixelsHigh = static_cast<float>(std::max(1, screen.height));
  const float canvasHigh = pixelsHigh * unitsPerPixel;
  // The camera's full height fills the canvas: 1920 canvas units over a half height of 8 make 120
  // units per world unit, so a board top at 4 puts the HUD's bottom at 486.
  const float unitsPerWorld = canvasHigh / (2 * std::max(cameraHalfHeight, 1.0f));
  const float safeTop = canvasHigh / 2 - safeArea.y * unitsPerPixel;
  // The safe area is measured from the top, so the bottom inset is what remains: 1920 - 60 - 1800
  // leaves 60 pixels.
  const float safeBottom = -canvasHigh / 2 + (pixelsHigh - safeArea.y - safeArea.w) * unitsPerPixel;
  return {.hud = Fit(boardTop * unitsPerWorld + kGap, safeTop, hudHeight),
          .booster = Fit(safeBottom, boardBottom * unitsPerWorld - kGap, boosterHeight)};
}

void PlayLayout::Apply() {
  auto* shown = board.TryGet();
  if (!shown || shown->tileH <= 0) return;
  auto* camera = shown->mainCamera.TryGet();
  const auto* device = GetWorld().Services().device;
  if (!camera || !device) return;
  const Engine::ImageSize screen = device->ScreenSize();
  const auto* canvas = GetComponent<Engine::Canvas>();
  const float unitsPerPixel = canvas ? 1 / canvas->ScaleFactorFor(screen)
                                     : kCanvasWidth / static_cast<float>(std::max(1, screen.width));
  const float centre = shown->boardCenter ? shown->boardCenter->GetTransform().Position().y : 0;
  // Uses the largest field size and not the current level's, so the bands don't shift between
  // levels of different heights.
  const float half = shown->tileH * static_cast<float>(shown->gameConfig.maxFieldSize) / 2 +
                     shown->fit.frameOutset;
  bands_ = LayOutBands(screen, device->SafeArea(), unitsPerPixel, camera->orthographicSize,
                       centre + half, centre - half, kHudHeight, kBoosterHeight);
  Place(hudArea.TryGet(), bands_.hud, kCanvasWidth, kHudHeight);
  Place(boosterArea.TryGet(), bands_.booster, kCanvasWidth, kBoosterHeight);
}

}  // namespace Palvenor::Game
