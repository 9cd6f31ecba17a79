#pragma once
// The desktop platform: a portrait window, its renderer, fonts, sound and device, and the frame
// loop that drives an application until it or the player closes it.

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/platform.hpp"
#include "platform/sdl/pointer_input.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace Palvenor::Platform {

// Thrown when there is no display to open a window on; what() is the one line to show.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Lumiradel";
  // Window size in screen points; by default a 9:16 window 90% as tall as the usable display.
  std::optional<Engine::ImageSize> size;
  // Keeps the names of the sounds started, for a driver that reports them.
  bool keepPlayedSounds = false;
};

// Reads a size written "WxH", such as "540x960".
std::optional<Engine::ImageSize> ParseWindowSize(std::string_view text);

class SdlPlatform {
 public:
  // Opens the window; throws NoDisplayError when it cannot.
  explicit SdlPlatform(const WindowOptions& options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Engine::DeviceServices Services();
  // Runs frames, paced to the application's frame rate, until it wants to quit or the window
  // is closed.
  void Run(Engine::IApplication& app);
  // Runs one frame of that loop, waiting for its turn on the frame grid; false once the
  // application or the player asks to quit, and then runs none.
  bool RunFrame(Engine::IApplication& app);

  SdlRenderer& Renderer() { return *renderer_; }
  SdlAudio& Audio() { return *audio_; }
  SDL_Window* Window() { return window_.get(); }

 private:
  void PumpEvents();
  PointerGeometry Geometry() const;
  void DrawFrame(Engine::IApplication& app);

  SdlSubsystems video_;
  WindowHandle window_;
  std::unique_ptr<SdlRenderer> renderer_;  // declared after the window, so it goes first
  SdlFontRasterizer fonts_;
  std::unique_ptr<SdlAudio> audio_;  // opened once there is a window, so no display stays quiet
  SdlDevice device_;
  PointerInput input_;
  Engine::DrawList list_;
  bool quit_ = false;
  bool minimised_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
  std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace Palvenor::Platform
