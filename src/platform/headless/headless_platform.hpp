#pragma once
// Runs an application without a display or sound card, one fixed 1/60 s frame per Step, as fast
// as the processor allows; it draws only when asked for a screenshot.

#include <memory>
#include <optional>

#include "engine/platform/platform.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/sdl/sdl_fonts.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/silent_audio.hpp"

namespace Palvenor::Platform {

struct HeadlessOptions {
  Engine::ImageSize size{720, 1280};  // of the screen and its screenshots, pixels
  // Local wall-clock time at the first frame; now, when not given.
  std::optional<std::chrono::system_clock::time_point> start;
  std::string language = "en";
};

class HeadlessPlatform {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Throws std::runtime_error when SDL cannot make the picture to draw into.
  explicit HeadlessPlatform(const HeadlessOptions& options = {});
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Engine::DeviceServices Services();
  // The application that Step and Screenshot drive; it must outlive its use here.
  void SetApplication(Engine::IApplication* app) { app_ = app; }

  // Runs one frame of kFrameSeconds with this input.
  void Step(const Engine::InputFrame& input = {});
  // Draws the current frame and writes it as a PNG file.
  bool Screenshot(const std::string& path);

  HeadlessDevice& Device() { return device_; }
  SdlRenderer& Renderer() { return *renderer_; }
  // Sounds played so far by name, and links opened, in order.
  const std::vector<std::string>& Sounds() const { return audio_.Played(); }
  const std::vector<std::string>& Urls() const { return device_.OpenedUrls(); }
  // Frame time run so far, seconds.
  double Time() const { return time_; }

 private:
  Engine::ImageSize size_;
  double time_ = 0;
  SurfaceHandle surface_;
  std::unique_ptr<SdlRenderer> renderer_;  // declared after its surface, so it goes first
  SdlFontRasterizer fonts_;
  SilentAudio audio_;
  HeadlessDevice device_;
  Engine::IApplication* app_ = nullptr;
  Engine::DrawList list_;
};

}  // namespace Palvenor::Platform
