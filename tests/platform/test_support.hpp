#pragma once
// What the platform tests share: reading pixels back, temporary files, and a tiny
// application that reacts to a press, plays a sound and draws shapes, a picture and a glyph.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/platform/platform.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace Palvenor::Platform::Testing {

using Engine::Rgba8;

inline Rgba8 PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  Uint32 value = 0;
  const int bpp = surface->format->BytesPerPixel;
  std::memcpy(&value, row + x * bpp, static_cast<std::size_t>(bpp));
  SDL_UnlockSurface(surface);
  Rgba8 c;
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

inline SurfaceHandle LoadPng(const std::string& path) {
  return SurfaceHandle(IMG_Load(path.c_str()));
}

// Channels differ by at most tolerance.
inline bool Close(Rgba8 a, Rgba8 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 2) {
  if (Close(actual, expected, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "colour (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ", " << +actual.a
         << ") is not (" << +expected.r << ", " << +expected.g << ", " << +expected.b << ", "
         << +expected.a << ")";
}

// A fresh folder under the system's temporary one, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumiradel-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Writes a 16-bit PCM WAV file of silence.
void WriteWav(const std::string& path, int rate, int channels, double seconds);

// Runs a program with these arguments and returns its exit status, or -1.
int RunProgram(std::vector<std::string> args);
// The share of pixels whose colour differs by more than the tolerance in some channel.
double ShareOfDifferentPixels(SDL_Surface* a, SDL_Surface* b, int tolerance);

// Draws a quad with a solid colour; uv spans the whole texture.
void AddRect(Engine::DrawList& list, float x, float y, float w, float h, Rgba8 color,
             Engine::TextureId texture = Engine::kNoTexture, Engine::ClipRect clip = {},
             Engine::BlendMode blend = Engine::BlendMode::Alpha);

// A tiny game: a dark field, a bar across the top, a marker where the pointer was last
// pressed, a two-colour picture and a letter. A press plays "click"; back opens a link.
class MarkerApp : public Engine::IApplication {
 public:
  static constexpr Rgba8 kField{20, 30, 60, 255};
  static constexpr Rgba8 kBar{200, 60, 40, 255};
  static constexpr Rgba8 kMarker{250, 220, 40, 255};
  static constexpr int kMarkerSize = 24;

  MarkerApp(Engine::DeviceServices services, const std::string& clickSound);

  void Frame(double deltaSeconds, const Engine::InputFrame& input) override;
  void Draw(Engine::DrawList& list, Engine::ImageSize output) override;
  bool WantsToQuit() const override { return quitAfter_ == 0 || frames >= maxFrames; }
  int TargetFrameRate() const override { return 60; }

  // Asks to quit this many frames after the next release (or now, with zero).
  void QuitAfterRelease(int frames) { quitAfterRelease_ = frames; }

  std::optional<glm::vec2> marker;
  int frames = 0;
  int maxFrames = 1 << 30;
  double elapsed = 0;

 private:
  Engine::DeviceServices services_;
  Engine::TextureId picture_ = Engine::kNoTexture;
  Engine::TextureId glyph_ = Engine::kNoTexture;
  Engine::GlyphBitmap glyphBitmap_;
  std::optional<Engine::SoundId> click_;
  int quitAfterRelease_ = -1;
  int quitAfter_ = -1;
};

}  // namespace Palvenor::Platform::Testing
