/*
 * Replaces the font and graphics back ends with predictable ones. Glyph sizes follow from the
 * pixel size by simple arithmetic, and counters record how often glyphs are rendered and textures
 * are created, updated or destroyed, so a test can tell cached work from repeated work.
 */
#pragma once
// A font whose every glyph is half as wide as the pixel size, and a renderer that only counts,
// so that text layouts and glyph uploads can be checked exactly.

#include <map>
#include <utility>

#include "engine/platform/platform.hpp"

namespace Palvenor::Engine::Testing {

class FixedAdvanceRasterizer : public IFontRasterizer {
 public:
  // Filled by the test, keyed by left and right character. The same value applies at each pixel
  // size, and a pair not listed gives 0.
  std::map<std::pair<char32_t, char32_t>, float> kerning;
  int renders = 0;

  std::optional<FontId> OpenFont(const std::string&) override { return 1; }
  FontMetrics Metrics(FontId, int px) override { return {0.8f * px, 0.2f * px, float(px)}; }
  std::optional<float> Advance(FontId, int px, char32_t) override { return px / 2.f; }
  std::optional<GlyphBitmap> RenderGlyph(FontId, int px, int outline, char32_t) override {
    ++renders;
    GlyphBitmap glyph;
    // At 40 px with an outline of 2 the bitmap is 24 by 44, its top at 34 and its advance 20. The
    // outline widens the bitmap but not the advance.
    glyph.width = px / 2 + 2 * outline;
    glyph.height = px + 2 * outline;
    glyph.left = -outline;
    glyph.top = px * 4 / 5 + outline;
    glyph.advance = px / 2.f;
    // Solid coverage, one byte a pixel: 24 * 44 = 1056 bytes in that example.
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width * glyph.height), 255);
    return glyph;
  }
  float Kerning(FontId, int, char32_t left, char32_t right) override {
    auto it = kerning.find({left, right});
    return it == kerning.end() ? 0.f : it->second;
  }
};

class CountingRenderer : public IRenderer {
 public:
  int created = 0, updated = 0, destroyed = 0;

  TextureId LoadTexture(const std::string&, ImageSize&) override { return kNoTexture; }
  TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override {
    // Each texture gets a new id, 101 first; ids are not reused after a destroy.
    return 100 + ++created;
  }
  void UpdateTexture(TextureId, int, int, int, int, std::span<const std::uint8_t>) override {
    ++updated;
  }
  void DestroyTexture(TextureId) override { ++destroyed; }
  ImageSize OutputSize() const override { return {1080, 1920}; }
  void Render(const DrawList&) override {}
  bool SaveScreenshot(const std::string&) override { return false; }
};

}  // namespace Palvenor::Engine::Testing
