/*
 * Makes glyph pictures on demand and packs them into square texture pages. Get looks a glyph up
 * under a packed key; when it is new, the rasteriser draws it, its metrics are copied and Upload
 * asks PlaceOnPage for room, then fills in the texture and its coordinates. Entries name page
 * textures by id, so Clear drops entries and pages together. The renderer has to outlive the
 * cache, because the destructor destroys the pages through it.
 */
#include "engine/render/glyph_cache.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

namespace {
// Empty pixels kept between glyphs, so that filtering never bleeds a neighbour in.
constexpr int kGap = 1;
// Together 41 bits, which leaves the upper 23 of the 64-bit key to the font id.
constexpr int kPixelSizeBits = 12, kOutlineBits = 8, kCodepointBits = 21;
constexpr int kBytesPerPixel = 4;
}  // namespace

GlyphCache::GlyphCache(IRenderer* renderer, IFontRasterizer* rasterizer)
    : renderer_(renderer), rasterizer_(rasterizer) {}

GlyphCache::~GlyphCache() {
  Clear();
}

void GlyphCache::Clear() {
  if (renderer_)
    for (auto& page : pages_) renderer_->DestroyTexture(page.texture);
  pages_.clear();
  entries_.clear();
}

// Size and outline are clamped so that neither spills into its neighbour's bits: size 5000 is
// keyed as 4095.
std::uint64_t GlyphCache::Key(FontId font, int pixelSize, int outline, char32_t codepoint) {
  auto size = static_cast<std::uint64_t>(std::clamp(pixelSize, 0, (1 << kPixelSizeBits) - 1));
  auto stroke = static_cast<std::uint64_t>(std::clamp(outline, 0, (1 << kOutlineBits) - 1));
  std::uint64_t key = font;
  key = (key << kPixelSizeBits) | size;
  key = (key << kOutlineBits) | stroke;
  return (key << kCodepointBits) | (codepoint & ((1u << kCodepointBits) - 1));
}

const GlyphEntry* GlyphCache::Find(FontId font, int pixelSize, int outline,
                                   char32_t codepoint) const {
  auto it = entries_.find(Key(font, pixelSize, outline, codepoint));
  return it == entries_.end() ? nullptr : &it->second;
}

const GlyphEntry& GlyphCache::Get(FontId font, int pixelSize, int outline, char32_t codepoint) {
  auto [it, added] = entries_.try_emplace(Key(font, pixelSize, outline, codepoint));
  GlyphEntry& entry = it->second;
  // An empty entry left by a failed rasterising counts as present too, so a missing glyph is not
  // asked for again until Clear.
  if (!added || !rasterizer_) return entry;
  auto bitmap = rasterizer_->RenderGlyph(font, pixelSize, outline, codepoint);
  if (!bitmap) return entry;
  entry.width = bitmap->width;
  entry.height = bitmap->height;
  entry.left = bitmap->left;
  entry.top = bitmap->top;
  entry.advance = bitmap->advance;
  if (renderer_ && bitmap->width > 0 && bitmap->height > 0) Upload(*bitmap, entry);
  return entry;
}

// Tries the last page alone. With the cursor at 1000, a glyph 30 wide would need 1000 + 30 + 1 =
// 1031 of 1024 pixels, so it opens the next shelf at x 0. The returned pointer lasts until another
// page is pushed, as pages_ may then move.
GlyphCache::Page* GlyphCache::PlaceOnPage(int width, int height, int& x, int& y) {
  if (width + kGap > kPageSize || height + kGap > kPageSize) return nullptr;
  // Shelves: glyphs go left to right; a glyph that does not fit starts a shelf below.
  if (!pages_.empty()) {
    Page& page = pages_.back();
    if (page.cursorX + width + kGap > kPageSize) {
      page.shelfY += page.shelfHeight;
      page.cursorX = 0;
      page.shelfHeight = 0;
    }
    if (page.shelfY + height + kGap <= kPageSize) {
      x = page.cursorX;
      y = page.shelfY;
      page.cursorX += width + kGap;
      page.shelfHeight = std::max(page.shelfHeight, height + kGap);
      return &page;
    }
  }
  TextureId texture = renderer_->CreateTexture(kPageSize, kPageSize, {});
  if (texture == kNoTexture) return nullptr;
  Log::Info("Glyph page {} made", pages_.size() + 1);
  pages_.push_back({texture, width + kGap, 0, height + kGap});
  x = 0;
  y = 0;
  return &pages_.back();
}

void GlyphCache::Upload(const GlyphBitmap& bitmap, GlyphEntry& entry) {
  int x = 0, y = 0;
  Page* page = PlaceOnPage(bitmap.width, bitmap.height, x, y);
  if (!page) {
    Log::Error("A glyph of {} x {} pixels does not fit a glyph page", bitmap.width, bitmap.height);
    return;
  }
  std::size_t pixels = static_cast<std::size_t>(bitmap.width) * bitmap.height;
  scratch_.resize(pixels * kBytesPerPixel);
  for (std::size_t i = 0; i < pixels; ++i) {
    // Coverage shorter than the bitmap counts as empty. The colour stays white even there, so
    // filtering at a glyph's edge blends alpha alone and brings in no dark fringe.
    std::uint8_t alpha = i < bitmap.coverage.size() ? bitmap.coverage[i] : 0;
    scratch_[i * 4 + 0] = scratch_[i * 4 + 1] = scratch_[i * 4 + 2] = 255;
    scratch_[i * 4 + 3] = alpha;
  }
  renderer_->UpdateTexture(page->texture, x, y, bitmap.width, bitmap.height, scratch_);
  entry.texture = page->texture;
  constexpr float kPage = kPageSize;
  // A glyph at x 256 and 32 pixels wide runs from u 0.25 to 0.28125.
  entry.uvTopLeft = {x / kPage, y / kPage};
  entry.uvBottomRight = {(x + bitmap.width) / kPage, (y + bitmap.height) / kPage};
}

}  // namespace Palvenor::Engine
