#pragma once
// Glyphs rasterised at the exact pixel size they are shown at, so labels stay sharp at any
// screen size, and packed into shared texture pages (white, with the coverage as alpha) so that
// a screen's texts draw in few batches. A glyph is rasterised and uploaded once for each font,
// pixel size and outline width; outline strokes are glyphs of their own.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/platform.hpp"

namespace Palvenor::Engine {

struct GlyphEntry {
  TextureId texture = kNoTexture;  // none: nothing to draw (a space, or no renderer)
  glm::vec2 uvTopLeft{0, 0};
  glm::vec2 uvBottomRight{0, 0};
  int width = 0;  // pixels
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  float advance = 0;
};

class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;

  // Either may be null: without a rasteriser nothing is drawn, without a renderer nothing is
  // uploaded but metrics still come from the rasteriser.
  GlyphCache(IRenderer* renderer, IFontRasterizer* rasterizer);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // The glyph, rasterised and uploaded on first use. The reference stays valid until Clear.
  const GlyphEntry& Get(FontId font, int pixelSize, int outline, char32_t codepoint);
  // The glyph if it was made already, without making it.
  const GlyphEntry* Find(FontId font, int pixelSize, int outline, char32_t codepoint) const;
  std::size_t PageCount() const { return pages_.size(); }
  // Forgets every glyph and frees the pages.
  void Clear();

 private:
  struct Page {
    TextureId texture = kNoTexture;
    int cursorX = 0;      // where the next glyph goes on the current shelf
    int shelfY = 0;       // top of the current shelf
    int shelfHeight = 0;  // tallest glyph on it so far
  };
  static std::uint64_t Key(FontId font, int pixelSize, int outline, char32_t codepoint);
  void Upload(const GlyphBitmap& bitmap, GlyphEntry& entry);
  Page* PlaceOnPage(int width, int height, int& x, int& y);

  IRenderer* renderer_;
  IFontRasterizer* rasterizer_;
  std::unordered_map<std::uint64_t, GlyphEntry> entries_;
  std::vector<Page> pages_;
  std::vector<std::uint8_t> scratch_;  // RGBA of the glyph being uploaded
};

}  // namespace Palvenor::Engine
