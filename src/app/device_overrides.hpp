#pragma once
// A device as the platform gives it, with the language the player asked for on the command line.

#include <string>

#include "engine/platform/platform.hpp"

namespace Palvenor::App {

class DeviceWithLanguage final : public Engine::IDevice {
 public:
  DeviceWithLanguage(Engine::IDevice& inner, std::string language)
      : inner_(inner), language_(std::move(language)) {}

  std::chrono::system_clock::time_point Now() const override { return inner_.Now(); }
  std::string Language() const override {
    return language_.empty() ? inner_.Language() : language_;
  }
  void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
  Engine::ImageSize ScreenSize() const override { return inner_.ScreenSize(); }
  glm::vec4 SafeArea() const override { return inner_.SafeArea(); }
  bool IsMobile() const override { return inner_.IsMobile(); }
  void Quit() override { inner_.Quit(); }
  std::string AppVersion() const override { return inner_.AppVersion(); }

 private:
  Engine::IDevice& inner_;
  std::string language_;
};

}  // namespace Palvenor::App
