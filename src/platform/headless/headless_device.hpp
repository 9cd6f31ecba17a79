#pragma once
// A device for headless runs: its wall clock starts where the caller says and moves only with
// frame time and explicit jumps, and links are recorded instead of opened.

#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

namespace Palvenor::Platform {

class HeadlessDevice final : public Engine::IDevice {
 public:
  HeadlessDevice(std::chrono::system_clock::time_point start, std::string language,
                 Engine::ImageSize screen);

  // Moves the clock on with the game's frames.
  void Advance(double seconds);
  // Moves the wall clock alone, as when a player comes back the next day.
  void Jump(std::chrono::system_clock::duration by) { now_ += by; }

  const std::vector<std::string>& OpenedUrls() const { return urls_; }

  std::chrono::system_clock::time_point Now() const override;
  std::string Language() const override { return language_; }
  void OpenUrl(const std::string& url) override { urls_.push_back(url); }
  Engine::ImageSize ScreenSize() const override { return screen_; }
  glm::vec4 SafeArea() const override;
  bool IsMobile() const override { return false; }
  // A headless game ends with its input, not on request.
  void Quit() override {}
  std::string AppVersion() const override;

 private:
  std::chrono::system_clock::time_point now_;
  // Frame time is summed exactly and added to the wall clock on reading, so thousands of
  // 1/60 s frames do not drift by rounding each one to the clock's tick.
  double frameSeconds_ = 0;
  std::string language_;
  Engine::ImageSize screen_;
  std::vector<std::string> urls_;
};

}  // namespace Palvenor::Platform
