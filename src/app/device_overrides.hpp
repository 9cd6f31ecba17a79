#pragma once
// A device as the platform gives it, with the language the player asked for on the command line,
// or with its clock moved.

#include <chrono>
#include <string>

#include "engine/platform/platform.hpp"

namespace Palvenor::App {

// A device that answers everything as another does; the devices below change one answer each.
class DeviceOver : public Engine::IDevice {
 public:
  explicit DeviceOver(Engine::IDevice& inner) : inner_(inner) {}

  std::chrono::system_clock::time_point Now() const override { return inner_.Now(); }
  std::string Language() const override { return inner_.Language(); }
  void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
  Engine::ImageSize ScreenSize() const override { return inner_.ScreenSize(); }
  glm::vec4 SafeArea() const override { return inner_.SafeArea(); }
  bool IsMobile() const override { return inner_.IsMobile(); }
  void Quit() override { inner_.Quit(); }
  std::string AppVersion() const override { return inner_.AppVersion(); }

 protected:
  Engine::IDevice& inner_;
};

class DeviceWithLanguage final : public DeviceOver {
 public:
  DeviceWithLanguage(Engine::IDevice& inner, std::string language)
      : DeviceOver(inner), language_(std::move(language)) {}

  std::string Language() const override {
    return language_.empty() ? inner_.Language() : language_;
  }

 private:
  std::string language_;
};

// A device as another gives it, with its wall clock moved by a shift that can grow, so that a
// player's days can pass in the minutes of a test.
class DeviceWithShiftedClock final : public DeviceOver {
 public:
  using Shift = std::chrono::system_clock::duration;
  DeviceWithShiftedClock(Engine::IDevice& inner, Shift shift) : DeviceOver(inner), shift_(shift) {}

  void MoveOn(Shift more) { shift_ += more; }

  std::chrono::system_clock::time_point Now() const override { return inner_.Now() + shift_; }

 private:
  Shift shift_;
};

}  // namespace Palvenor::App
