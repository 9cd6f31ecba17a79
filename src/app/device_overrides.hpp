#pragma once
// A device as the platform gives it, with the language the player asked for on the command line,
// or with its clock moved.

#include <chrono>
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

namespace Palvenor::App {

// A device as another gives it, with its wall clock moved by a shift that can grow, so that a
// player's days can pass in the minutes of a test.
class DeviceWithShiftedClock final : public Engine::IDevice {
 public:
  using Shift = std::chrono::system_clock::duration;
  DeviceWithShiftedClock(Engine::IDevice& inner, Shift shift) : inner_(inner), shift_(shift) {}

  void MoveOn(Shift more) { shift_ += more; }

  std::chrono::system_clock::time_point Now() const override { return inner_.Now() + shift_; }
  std::string Language() const override { return inner_.Language(); }
  void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
  Engine::ImageSize ScreenSize() const override { return inner_.ScreenSize(); }
  glm::vec4 SafeArea() const override { return inner_.SafeArea(); }
  bool IsMobile() const override { return inner_.IsMobile(); }
  void Quit() override { inner_.Quit(); }
  std::string AppVersion() const override { return inner_.AppVersion(); }

 private:
  Engine::IDevice& inner_;
  Shift shift_;
};

}  // namespace Palvenor::App
