#pragma once
// The desktop's clock, language, links and screen, as the game asks for them.

#include <functional>
#include <string>

#include "engine/platform/platform.hpp"

namespace Palvenor::Platform {

// Local wall-clock time now: UTC shifted by this machine's current offset from UTC.
std::chrono::system_clock::time_point LocalNow();

// Two lower-case letters of a locale name such as "ru_RU" or "pt-BR"; "en" when it has none.
std::string LanguageOf(const char* locale);

class SdlDevice final : public Engine::IDevice {
 public:
  // outputSize tells the size of the picture the game draws; quit asks the frame loop to stop.
  SdlDevice(std::function<Engine::ImageSize()> outputSize, std::function<void()> quit);

  std::chrono::system_clock::time_point Now() const override { return LocalNow(); }
  std::string Language() const override;
  void OpenUrl(const std::string& url) override;
  Engine::ImageSize ScreenSize() const override { return outputSize_(); }
  glm::vec4 SafeArea() const override;
  bool IsMobile() const override { return false; }
  void Quit() override { quit_(); }
  std::string AppVersion() const override;

 private:
  std::function<Engine::ImageSize()> outputSize_;
  std::function<void()> quit_;
};

}  // namespace Palvenor::Platform
