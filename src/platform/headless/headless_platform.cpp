/*
 * Lets the caller drive an application frame by frame through Step, while Screenshot draws its
 * current state on demand. Frame time feeds both the audio's clock and the device's.
 * SetApplication comes first: without an application, Step moves only the clocks and Screenshot
 * returns false.
 */
#include "platform/headless/headless_platform.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/sdl/sdl_device.hpp"

namespace Palvenor::Platform {
namespace {
constexpr int kBitsPerPixel = 32;
}  // namespace

// The audio reads time_ through this object's address, which stays valid because the class cannot
// be copied.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : size_(options.size),
      audio_([this] { return time_; }),
      device_(options.start.value_or(LocalNow()), options.language, options.size) {
  // The driver tells the sounds played in its answers.
  audio_.KeepPlayedNames();
  // The software renderer draws into a plain surface: SDL's video subsystem is never started.
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, kBitsPerPixel,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_ = SdlRenderer::ForSurface(surface_.get());
  // Also catches a failed surface, since renderer_ then stays null.
  if (!renderer_) {
    throw std::runtime_error(fmt::format("cannot make a {}x{} picture to draw into: {}",
                                         size_.width, size_.height, SDL_GetError()));
  }
}

HeadlessPlatform::~HeadlessPlatform() = default;

Engine::DeviceServices HeadlessPlatform::Services() {
  return {renderer_.get(), &audio_, &fonts_, &device_};
}

void HeadlessPlatform::Step(const Engine::InputFrame& input) {
  // Both clocks move before the frame runs, so the first frame already sees 1/60 s.
  time_ += kFrameSeconds;
  device_.Advance(kFrameSeconds);
  if (app_) app_->Frame(kFrameSeconds, input);
}

bool HeadlessPlatform::Screenshot(const std::string& path) {
  if (!app_) return false;
  list_.Clear();
  app_->Draw(list_, size_);
  renderer_->Render(list_);
  return renderer_->SaveScreenshot(path);
}

}  // namespace Palvenor::Platform
