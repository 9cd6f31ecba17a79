/*
 * Opens fonts by path, hands out ids for them, and measures and renders their glyphs. Each query
 * goes through Face, which opens a face on first use and then reuses it. Measurements come from
 * the face without an outline, so an outline changes a glyph's picture but not how far the pen
 * moves. RenderGlyph crops what SDL_ttf draws to its visible pixels and keeps only their alpha.
 */
#include "platform/sdl/sdl_fonts.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {
namespace {
constexpr int kMaxPixelSize = 1024;
constexpr int kMaxOutline = 64;
constexpr int kProbeSize = 16;  // opening a font at some size tells whether the file is usable
constexpr int kAlpha = 3;
constexpr SDL_Color kWhite{255, 255, 255, 255};

struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool Empty() const { return x1 < x0; }
};

Box CoverageBox(const SDL_Surface& s) {
  // Starts inside out, so the first covered pixel sets all four sides and a surface without any
  // stays Empty. The scan expects four bytes per pixel with alpha last, which is why RenderGlyph
  // converts to RGBA32 first.
  Box box{s.w, s.h, -1, -1};
  const auto* pixels = static_cast<const std::uint8_t*>(s.pixels);
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      if (pixels[y * s.pitch + x * 4 + kAlpha] == 0) continue;
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    }
  }
  return box;
}
}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
  ready_ = TTF_Init() == 0;
  if (!ready_) Engine::Log::Error("Cannot start the font library: {}", TTF_GetError());
}

SdlFontRasterizer::~SdlFontRasterizer() {
  // Members are destroyed only after this body, so without the explicit clear the faces would be
  // closed after TTF_Quit.
  faces_.clear();
  if (ready_) TTF_Quit();
}

std::optional<Engine::FontId> SdlFontRasterizer::OpenFont(const std::string& path) {
  if (!ready_) return std::nullopt;
  FontHandle probe(TTF_OpenFont(path.c_str(), kProbeSize));
  if (!probe) {
    Engine::Log::Error("Cannot open font {}: {}", path, TTF_GetError());
    return std::nullopt;
  }
  paths_.push_back(path);
  // Taken after the push, so the first font gets id 1 and Face can reject 0 as no font.
  const auto id = static_cast<Engine::FontId>(paths_.size());
  // The probe is already a valid face at size 16 without outline, so it is kept under that key
  // instead of being opened again.
  faces_.emplace(std::tuple(id, kProbeSize, 0), std::move(probe));
  return id;
}

TTF_Font* SdlFontRasterizer::Face(Engine::FontId font, int pixelSize, int outline) {
  if (font == 0 || font > paths_.size() || pixelSize <= 0 || pixelSize > kMaxPixelSize ||
      outline < 0 || outline > kMaxOutline) {
    return nullptr;
  }
  const auto key = std::tuple(font, pixelSize, outline);
  if (auto found = faces_.find(key); found != faces_.end()) return found->second.get();
  // SDL_ttf sizes are points at 72 dpi, which makes a point exactly one pixel of em size.
  FontHandle face(TTF_OpenFont(paths_[font - 1].c_str(), pixelSize));
  if (!face) {
    Engine::Log::Error("Cannot open font {} at {} px: {}", paths_[font - 1], pixelSize,
                       TTF_GetError());
    return nullptr;
  }
  // The outline is a setting of the face itself, so widths cannot share one; that is why it is
  // part of the key.
  TTF_SetFontOutline(face.get(), outline);
  // Read before the move empties the handle. The map owns the face and drops none before the
  // destructor, so the pointer stays valid until then.
  TTF_Font* raw = face.get();
  faces_.emplace(key, std::move(face));
  return raw;
}

Engine::FontMetrics SdlFontRasterizer::Metrics(Engine::FontId font, int pixelSize) {
  TTF_Font* face = Face(font, pixelSize, 0);
  if (!face) return {};
  // SDL_ttf gives the descent as a negative number below the baseline; negated, -5 becomes a depth
  // of 5.
  return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
          static_cast<float>(TTF_FontLineSkip(face))};
}

std::optional<float> SdlFontRasterizer::Advance(Engine::FontId font, int pixelSize,
                                                char32_t codepoint) {
  TTF_Font* body = Face(font, pixelSize, 0);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!body || !TTF_GlyphIsProvided32(body, codepoint) ||
      TTF_GlyphMetrics32(body, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return std::nullopt;
  }
  return static_cast<float>(advance);
}

std::optional<Engine::GlyphBitmap> SdlFontRasterizer::RenderGlyph(Engine::FontId font,
                                                                  int pixelSize, int outline,
                                                                  char32_t codepoint) {
  // Two faces are used: body supplies the advance and ascent, face the picture with its outline.
  TTF_Font* body = Face(font, pixelSize, 0);
  TTF_Font* face = Face(font, pixelSize, outline);
  if (!body || !face || !TTF_GlyphIsProvided32(body, codepoint)) return std::nullopt;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(body, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return std::nullopt;
  }
  Engine::GlyphBitmap glyph;
  glyph.advance = static_cast<float>(advance);
  SurfaceHandle rendered(TTF_RenderGlyph32_Blended(face, codepoint, kWhite));
  if (!rendered) return glyph;  // a blank glyph, such as a space, may render nothing
  SurfaceHandle rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  const Box box = CoverageBox(*rgba);
  // A picture with no visible pixel still counts as a glyph, since its advance moves the pen.
  if (box.Empty()) return glyph;
  // SDL_ttf lays one glyph out as a line of text: the pen starts where a glyph reaching left
  // of it still fits, the baseline sits at the body's ascent, and an outline widens the picture
  // by its width on every side.
  const int penX = std::max(0, -minX) + outline;
  const int baselineY = TTF_FontAscent(body) + outline;
  glyph.width = box.x1 - box.x0 + 1;
  glyph.height = box.y1 - box.y0 + 1;
  glyph.left = box.x0 - penX;
  glyph.top = baselineY - box.y0;
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // Coverage is packed without gaps, while the surface's rows are pitch bytes apart, so each
      // row is addressed separately.
      glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
          pixels[(box.y0 + y) * rgba->pitch + (box.x0 + x) * 4 + kAlpha];
    }
  }
  return glyph;
}

float SdlFontRasterizer::Kerning(Engine::FontId font, int pixelSize, char32_t left,
                                 char32_t right) {
  TTF_Font* face = Face(font, pixelSize, 0);
  if (!face) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left, right));
}

}  // namespace Palvenor::Platform
