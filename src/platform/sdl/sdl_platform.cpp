/*
 * Opens the window, sets up drawing and sound, and drives the game frame by frame. RunFrame polls
 * SDL's events, passes elapsed time and gathered input to the application, draws unless the window
 * is minimised, and sleeps until its next slot. Drawing and pointer positions both use the area
 * from PortraitArea, so a click lands where the picture shows it.
 */
#include "platform/sdl/sdl_platform.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {
namespace {
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kDisplayShare = 0.9;
constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
constexpr Engine::ImageSize kFallbackWindow{540, 960};
constexpr int kMaxWindowSide = 16384;
constexpr Engine::Rgba8 kMarginColor{12, 12, 16, 255};
// After a stall (a debugger, a slow disk) the game moves on by this much at most in a frame.
constexpr Seconds kMaxFrameTime{0.1};
// A minimised window needs no frames at display rate; it still ticks, slowly.
constexpr Seconds kMinimisedFrameTime{0.1};
constexpr int kDefaultFrameRate = 60;
constexpr int kMaxFrameRate = 1000;

Engine::ImageSize DefaultWindowSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kFallbackWindow;
  const int height = static_cast<int>(usable.h * kDisplayShare);
  // A usable height of 1000 gives a window 900 high and 900 * 9 / 16 = 506 wide, rounded down.
  return {height * kAspectWidth / kAspectHeight, height};
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to an empty text counts as not set.
  return value && *value;
}

// SDL falls back to drawing nowhere ("offscreen", "dummy") when it finds no display; for a game
// window that is no display at all, unless someone asked for such a driver by name.
void RequireDisplay() {
  const bool asked = Set("SDL_VIDEODRIVER");
  if (!asked && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    throw NoDisplayError(
        "lumiradel: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  // The constructor calls this twice: before video starts only the environment can be judged, and
  // afterwards the driver SDL really chose is checked as well.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!asked && (driver == "offscreen" || driver == "dummy")) {
    throw NoDisplayError(
        fmt::format("lumiradel: no display available (only SDL's {} driver)", driver));
  }
}

[[noreturn]] void ThrowNoDisplay(std::string_view what) {
  throw NoDisplayError(fmt::format("lumiradel: no display available ({}{})", what, SDL_GetError()));
}

Seconds FramePeriod(const Engine::IApplication& app, bool minimised) {
  int rate = app.TargetFrameRate();
  if (rate <= 0) rate = kDefaultFrameRate;
  // A rate of 0 becomes 60, about 16.7 ms, and 5000 is cut to 1000, or 1 ms. Minimised, the period
  // is at least 100 ms, but an application asking for 5 frames a second keeps its 200 ms.
  const Seconds period{1.0 / std::min(rate, kMaxFrameRate)};
  return minimised ? std::max(period, kMinimisedFrameTime) : period;
}
}  // namespace

std::optional<Engine::ImageSize> ParseWindowSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  Engine::ImageSize size;
  const auto read = [](std::string_view part, int& value) {
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "800x600x2", whose second part reads 600 and leaves "x2". Zero, negative and overflowing
    // numbers fail too.
    return error == std::errc() && end == part.data() + part.size() && value > 0 &&
           value <= kMaxWindowSide;
  };
  if (!read(text.substr(0, x), size.width) || !read(text.substr(x + 1), size.height)) {
    return std::nullopt;
  }
  return size;
}

// Failing to get video, a window or a renderer throws NoDisplayError, while missing sound only
// makes the audio silent. The size callback reads renderer_, so device_ must not be asked for a
// size before that is set below.
SdlPlatform::SdlPlatform(const WindowOptions& options)
    : device_([this] { return renderer_->OutputSize(); }, [this] { quit_ = true; }) {
  RequireDisplay();
  if (!video_.Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) ThrowNoDisplay("");
  RequireDisplay();
  const Engine::ImageSize size = options.size.value_or(DefaultWindowSize());
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) ThrowNoDisplay("cannot open a window: ");
  renderer_ = SdlRenderer::ForWindow(window_.get());
  if (!renderer_) ThrowNoDisplay("cannot draw: ");
  renderer_->SetOutputArea(PortraitArea(renderer_->FullOutputSize()), kMarginColor);
  audio_ = std::make_unique<SdlAudio>();
  if (options.keepPlayedSounds) audio_->KeepPlayedNames();
}

SdlPlatform::~SdlPlatform() = default;

Engine::DeviceServices SdlPlatform::Services() {
  // The pointers are borrowed: this object owns all four services, so they must not be used after
  // it is gone.
  return {renderer_.get(), audio_.get(), &fonts_, &device_};
}

PointerGeometry SdlPlatform::Geometry() const {
  PointerGeometry geometry;
  geometry.drawable = renderer_->FullOutputSize();
  geometry.area = PortraitArea(geometry.drawable);
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_.get(), &pointsWide, &pointsHigh);
  // Guards the division. A drawable 1600 pixels wide in a window of 800 points gives 2, so a mouse
  // at point 100 is at pixel 200.
  if (pointsWide > 0) {
    geometry.pixelsPerPoint = static_cast<float>(geometry.drawable.width) / pointsWide;
  }
  return geometry;
}

void SdlPlatform::PumpEvents() {
  // One geometry serves the whole batch, so a resize polled here affects pointer positions from
  // the next frame on.
  const PointerGeometry geometry = Geometry();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT) {
      const auto what = event.window.event;
      if (what == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) minimised_ = true;
      if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED ||
          what == SDL_WINDOWEVENT_SHOWN) {
        minimised_ = false;
      }
    }
    input_.Handle(event, geometry);
  }
}

void SdlPlatform::DrawFrame(Engine::IApplication& app) {
  // Set again for each frame because the window can be resized, and before OutputSize is read for
  // the application.
  renderer_->SetOutputArea(PortraitArea(renderer_->FullOutputSize()), kMarginColor);
  list_.Clear();
  app.Draw(list_, renderer_->OutputSize());
  renderer_->Render(list_);
  renderer_->Present();
}

void SdlPlatform::Run(Engine::IApplication& app) {
  while (RunFrame(app)) {
  }
}

bool SdlPlatform::RunFrame(Engine::IApplication& app) {
  if (quit_ || app.WantsToQuit()) return false;
  // Both clocks start at the first frame, not at construction, so loading time before it is not
  // counted as elapsed.
  if (!lastFrame_) lastFrame_ = nextFrame_ = Clock::now();
  PumpEvents();
  // Checked again because the events just polled may have asked to quit; the application then gets
  // no further frame.
  if (quit_) return false;
  const Clock::time_point now = Clock::now();
  const double dt = std::min(Seconds(now - *lastFrame_), kMaxFrameTime).count();
  lastFrame_ = now;
  app.Frame(dt, input_.TakeFrame());
  if (!minimised_) DrawFrame(app);
  // Frames are scheduled on a fixed grid so that their times stay even; a loop that fell
  // behind by more than a frame starts a new grid instead of rushing to catch up.
  const auto period = std::chrono::duration_cast<Clock::duration>(FramePeriod(app, minimised_));
  nextFrame_ += period;
  // With a 16 ms period, a slot 10 ms in the past is kept and the sleep returns at once, so the
  // next frames catch up. A slot 20 ms in the past is dropped and the grid restarts from now.
  if (nextFrame_ + period < Clock::now()) nextFrame_ = Clock::now();
  std::this_thread::sleep_until(nextFrame_);
  return true;
}

}  // namespace Palvenor::Platform
