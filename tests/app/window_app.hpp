#pragma once
// The real game in a window on the test display: an application that runs the world frame by
// frame until its test is done with it or forty seconds have passed, and the X server's pointer
// driven on that window.

#include <string>
#include <utility>
#include <vector>

#include "../platform/test_support.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"

namespace Palvenor::Testing {

class WindowApp : public Engine::IApplication {
 public:
  static constexpr int kFramesBeforeGivingUp = 60 * 40;

  explicit WindowApp(Engine::World& world) : world_(world) {}

  void Frame(double dt, const Engine::InputFrame& input) override {
    world_.Frame(dt, input);
    ++frames_;
    AfterFrame();
  }
  void Draw(Engine::DrawList& list, Engine::ImageSize output) override {
    world_.Draw(list, output);
  }
  bool WantsToQuit() const override { return Done() || frames_ > kFramesBeforeGivingUp; }
  int TargetFrameRate() const override { return 60; }

 protected:
  virtual void AfterFrame() {}
  virtual bool Done() const = 0;

  Engine::World& world_;
  int frames_ = 0;
};

// Runs xdotool's actions on the window of that title once it is open; xdotool's exit code.
inline int DriveWindow(const std::string& title, const std::vector<std::string>& actions) {
  std::vector<std::string> args = {"xdotool", "search", "--sync", "--name", title};
  args.insert(args.end(), actions.begin(), actions.end());
  return Platform::Testing::RunProgram(std::move(args));
}

}  // namespace Palvenor::Testing
