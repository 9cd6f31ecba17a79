#pragma once
// Rasterises glyphs with SDL_ttf at the exact pixel size the text is drawn at, keeping one open
// font face per file, size and outline width.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/platform.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace Palvenor::Platform {

class SdlFontRasterizer final : public Engine::IFontRasterizer {
 public:
  SdlFontRasterizer();
  ~SdlFontRasterizer() override;
  SdlFontRasterizer(const SdlFontRasterizer&) = delete;
  SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

  std::optional<Engine::FontId> OpenFont(const std::string& path) override;
  Engine::FontMetrics Metrics(Engine::FontId font, int pixelSize) override;
  std::optional<float> Advance(Engine::FontId font, int pixelSize, char32_t codepoint) override;
  std::optional<Engine::GlyphBitmap> RenderGlyph(Engine::FontId font, int pixelSize, int outline,
                                                 char32_t codepoint) override;
  float Kerning(Engine::FontId font, int pixelSize, char32_t left, char32_t right) override;

 private:
  // Null when the font, size or outline is unknown or unusable.
  TTF_Font* Face(Engine::FontId font, int pixelSize, int outline);

  bool ready_ = false;
  std::vector<std::string> paths_;  // FontId - 1 indexes it
  std::map<std::tuple<Engine::FontId, int, int>, FontHandle> faces_;
};

}  // namespace Palvenor::Platform
