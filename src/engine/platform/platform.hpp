#pragma once
// The seams through which the engine reaches a device: a platform (SDL window, headless driver,
// later a phone) implements these and hands them to the World. Nothing here knows of SDL.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/draw_list.hpp"

namespace Palvenor::Engine {

// A picture in the platform's memory: an atlas page, a glyph page or a lone texture.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Turns a draw list into pixels. Every vertex position is in output pixels, top left at (0, 0).
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Loads a PNG file; returns kNoTexture (and logs) when it cannot be read.
  virtual TextureId LoadTexture(const std::string& path, ImageSize& size) = 0;
  // A texture filled with straight-alpha RGBA8 pixels, row by row; pixels may be empty (zeros).
  virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
  virtual void UpdateTexture(TextureId id, int x, int y, int width, int height,
                             std::span<const std::uint8_t> rgba) = 0;
  virtual void DestroyTexture(TextureId id) = 0;
  // Size of the picture that Present fills, in pixels.
  virtual ImageSize OutputSize() const = 0;
  // Draws one frame: clears to the list's clear colour and draws its batches in order.
  virtual void Render(const DrawList& list) = 0;
  // Reads back the last rendered frame as RGBA8 and writes it as a PNG file.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

// A rasterised glyph: 8-bit coverage, one byte a pixel, row by row.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen position to the bitmap's left edge, pixels
  int top = 0;   // from the baseline up to the bitmap's top edge, pixels
  float advance = 0;
  std::vector<std::uint8_t> coverage;
};

struct FontMetrics {
  float ascent = 0;   // above the baseline, pixels
  float descent = 0;  // below the baseline, pixels, positive
  float lineHeight = 0;
};

using FontId = std::uint32_t;

// Rasterises glyphs of a font file at an exact pixel size, so text is sharp at any scale.
class IFontRasterizer {
 public:
  virtual ~IFontRasterizer() = default;
  virtual std::optional<FontId> OpenFont(const std::string& path) = 0;
  virtual FontMetrics Metrics(FontId font, int pixelSize) = 0;
  // How far the pen moves past a glyph, read from the font without rasterising it; none when
  // the font has no such glyph.
  virtual std::optional<float> Advance(FontId font, int pixelSize, char32_t codepoint) = 0;
  // outline > 0 renders the glyph's outline stroke of that many pixels instead of its body.
  virtual std::optional<GlyphBitmap> RenderGlyph(FontId font, int pixelSize, int outline,
                                                 char32_t codepoint) = 0;
  virtual float Kerning(FontId font, int pixelSize, char32_t left, char32_t right) = 0;
};

using SoundId = std::uint32_t;
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// Plays sounds. Works, silently, when the machine has no sound device.
class IAudio {
 public:
  virtual ~IAudio() = default;
  virtual std::optional<SoundId> LoadSound(const std::string& path) = 0;
  virtual double Length(SoundId sound) const = 0;  // seconds
  virtual VoiceId Play(SoundId sound, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

// The rest of a device: clock, language, links, screen.
class IDevice {
 public:
  virtual ~IDevice() = default;
  // Local wall-clock time.
  virtual std::chrono::system_clock::time_point Now() const = 0;
  // Two-letter language code of the device, such as "en" or "ru".
  virtual std::string Language() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // Screen size in pixels and the safe area inside it (x, y from the top left, width, height).
  virtual ImageSize ScreenSize() const = 0;
  virtual glm::vec4 SafeArea() const = 0;
  virtual bool IsMobile() const = 0;
  virtual void Quit() = 0;
  virtual std::string AppVersion() const = 0;
};

// What the pointer did during one frame, in screen pixels from the top left. A press and a
// release may both fall in one frame.
struct InputFrame {
  glm::vec2 pointer{0, 0};
  bool down = false;      // held at the end of the frame
  bool pressed = false;   // went down during the frame
  bool released = false;  // went up during the frame
  float wheel = 0;        // wheel steps, positive away from the user
  bool back = false;      // the device's back action (Escape on a desktop)
};

// All the device services a World uses, owned by the platform.
struct DeviceServices {
  IRenderer* renderer = nullptr;
  IAudio* audio = nullptr;
  IFontRasterizer* fonts = nullptr;
  IDevice* device = nullptr;
};

// What a platform's frame loop drives: the World implements it. The loop calls Frame once a
// frame with the frame time, then Draw when something is to be shown.
class IApplication {
 public:
  virtual ~IApplication() = default;
  virtual void Frame(double deltaSeconds, const InputFrame& input) = 0;
  virtual void Draw(DrawList& list, ImageSize output) = 0;
  virtual bool WantsToQuit() const = 0;
  virtual int TargetFrameRate() const = 0;
};

}  // namespace Palvenor::Engine
