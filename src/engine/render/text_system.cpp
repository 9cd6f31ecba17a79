/*
 * Measures text for layout and hands out glyphs to draw, with one face per font name. Layout asks
 * a face for metrics, advances and kerning; drawing asks it for glyphs, which come from the one
 * cache that the faces of a text system share. A face without a rasteriser answers with fixed
 * proportions and yields no glyph. Faces are made on first request and live until teardown.
 */
#include "engine/render/text_system.hpp"

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

namespace {
// The fixed metric: every character half as wide as the pixel size, lines as tall as it.
constexpr float kFallbackAdvance = 0.5f;
// At 40 pixels this gives 32 above the baseline and 8 below, together the line height of 40.
constexpr float kFallbackAscent = 0.8f;
constexpr float kFallbackDescent = 0.2f;
constexpr int kCodepointBits = 21;
constexpr std::string_view kFontExtensions[] = {".ttf", ".otf"};

// Packs size and code point into one key. The largest code point, 0x10FFFF, needs 21 bits, so the
// parts cannot overlap: size 40 and 'A' give 40 * 2097152 + 65 = 83886145.
std::uint64_t AdvanceKey(char32_t codepoint, int pixelSize) {
  return (static_cast<std::uint64_t>(pixelSize) << kCodepointBits) | codepoint;
}
}  // namespace

// ---- FontFace

FontFace::FontFace(IFontRasterizer* rasterizer, GlyphCache* glyphs, FontId font)
    : rasterizer_(rasterizer), glyphs_(glyphs), font_(font) {}

FontFace& FontFace::Fallback() {
  static FontFace fallback;  // holds nothing: it never caches
  return fallback;
}

FontMetrics FontFace::Metrics(int pixelSize) {
  if (!rasterizer_) {
    float size = static_cast<float>(pixelSize);
    return {kFallbackAscent * size, kFallbackDescent * size, size};
  }
  auto it = metrics_.find(pixelSize);
  if (it == metrics_.end())
    it = metrics_.emplace(pixelSize, rasterizer_->Metrics(font_, pixelSize)).first;
  return it->second;
}

float FontFace::Advance(char32_t codepoint, int pixelSize) {
  if (!rasterizer_) return kFallbackAdvance * static_cast<float>(pixelSize);
  auto key = AdvanceKey(codepoint, pixelSize);
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  // Measuring neither rasterises nor uploads: sizes tried while shrinking a label to fit are never
  // drawn, and a glyph that is drawn is rasterised once, by the glyph cache.
  float advance = 0;
  if (const GlyphEntry* made = glyphs_->Find(font_, pixelSize, 0, codepoint)) {
    advance = made->advance;
  } else {
    // A code point without an advance counts as zero wide, and that zero is cached too.
    advance = rasterizer_->Advance(font_, pixelSize, codepoint).value_or(0.f);
  }
  advances_.emplace(key, advance);
  return advance;
}

float FontFace::Kerning(char32_t left, char32_t right, int pixelSize) {
  return rasterizer_ ? rasterizer_->Kerning(font_, pixelSize, left, right) : 0.f;
}

const GlyphEntry* FontFace::Glyph(char32_t codepoint, int pixelSize, int outline) {
  if (!rasterizer_) return nullptr;
  return &glyphs_->Get(font_, pixelSize, outline, codepoint);
}

// ---- TextSystem

TextSystem::TextSystem(World& world)
    : rasterizer_(world.Services().fonts),
      glyphs_(world.Services().renderer, world.Services().fonts) {}

FontFace& TextSystem::Face(std::string_view name) {
  if (name.empty()) name = defaultFont_;
  if (auto it = faces_.find(name); it != faces_.end()) return *it->second;
  // Starts as a fixed-metric face. If no extension opens, it is stored under the name all the
  // same, so later requests find it and neither retry nor log again.
  auto face = std::make_unique<FontFace>();
  if (rasterizer_) {
    std::optional<FontId> font;
    for (std::string_view extension : kFontExtensions) {
      font =
          rasterizer_->OpenFont((folder_ / (std::string(name) + std::string(extension))).string());
      if (font) break;
    }
    if (font) {
      face = std::make_unique<FontFace>(rasterizer_, &glyphs_, *font);
    } else {
      Log::Error("The font \"{}\" is not in {}", name, folder_.string());
    }
  }
  return *faces_.emplace(std::string(name), std::move(face)).first->second;
}

void TextSystem::OnTeardown() {
  // Faces hold a pointer to glyphs_, so they go first. References handed out by Face end here.
  faces_.clear();
  glyphs_.Clear();
}

}  // namespace Palvenor::Engine
