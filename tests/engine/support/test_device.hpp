/*
 * Stands in for the real device with public fields that a test sets or reads directly; the
 * overrides hand those fields back or record into them, and nothing touches the machine.
 */
#pragma once
// A device for tests: a settable local clock, a language and a screen, links recorded.

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

namespace Palvenor::Engine::Testing {

class TestDevice final : public IDevice {
 public:
  // Starts at ten in the morning UTC and stands still until a test assigns a new time, so results
  // do not depend on the real clock.
  std::chrono::system_clock::time_point now =
      std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} + std::chrono::hours{10};
  std::string language = "en";
  ImageSize screen{1080, 1920};
  std::vector<std::string> openedUrls;

  std::chrono::system_clock::time_point Now() const override { return now; }
  std::string Language() const override { return language; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  ImageSize ScreenSize() const override { return screen; }
  // Covers the whole screen, without margins, and follows a changed screen field.
  glm::vec4 SafeArea() const override { return {0, 0, screen.width, screen.height}; }
  bool IsMobile() const override { return false; }
  void Quit() override {}
  std::string AppVersion() const override { return "test"; }
};

}  // namespace Palvenor::Engine::Testing
