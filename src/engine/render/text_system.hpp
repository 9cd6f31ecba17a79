#pragma once
// The fonts of a world and their glyph cache. Fonts are asked for by resource name (such as
// "Comfortaa-Bold") and opened from the fonts folder the app registers. Without a rasteriser,
// as in logic tests and headless runs, every font measures with a simple fixed metric, so text
// still lays out the same way every time and nothing is drawn.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/world.hpp"
#include "engine/render/glyph_cache.hpp"

namespace Palvenor::Engine {

// Measures and draws one font; caches what layout asks again and again.
class FontFace {
 public:
  // A face that measures with the fixed metric and draws nothing.
  FontFace() = default;
  FontFace(IFontRasterizer* rasterizer, GlyphCache* glyphs, FontId font);

  bool CanDraw() const { return rasterizer_ != nullptr; }
  FontMetrics Metrics(int pixelSize);
  float Advance(char32_t codepoint, int pixelSize);
  float Kerning(char32_t left, char32_t right, int pixelSize);
  // The glyph to draw, or null when this face draws nothing.
  const GlyphEntry* Glyph(char32_t codepoint, int pixelSize, int outline);

  // The face used where a world has no text system.
  static FontFace& Fallback();

 private:
  IFontRasterizer* rasterizer_ = nullptr;
  GlyphCache* glyphs_ = nullptr;
  FontId font_ = 0;
  std::unordered_map<std::uint64_t, float> advances_;
  std::unordered_map<int, FontMetrics> metrics_;
};

class TextSystem final : public WorldSystem {
 public:
  // Uses the world's renderer and rasteriser; either may be missing.
  explicit TextSystem(World& world);

  // Where fonts are found: resource name plus ".ttf" or ".otf".
  void SetFontFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // The named font (empty: the default), opened on first use; a font that cannot be opened is
  // reported once and measures with the fixed metric.
  FontFace& Face(std::string_view name);
  GlyphCache& Glyphs() { return glyphs_; }

  void OnTeardown() override;

 private:
  IFontRasterizer* rasterizer_;
  GlyphCache glyphs_;
  std::filesystem::path folder_{"fonts"};
  std::string defaultFont_ = "Comfortaa-Bold";
  std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces_;
};

}  // namespace Palvenor::Engine
