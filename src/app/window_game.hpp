#pragma once
// The real game in a window on the desktop, with the window's own platform, frame loop and frame
// times, played by a finger that is the X server's pointer: each tap and drag is sent to the
// window by xdotool while the frames run on, and reaches the game as the mouse's would. It tells
// the same answers as the headless game, so a player's program plays either.

#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.hpp"
#include "app/played_game.hpp"

namespace Palvenor::App {

class WindowGame final : public PlayedGame {
 public:
  // Opens a window of options.size on the display; throws Platform::NoDisplayError without one.
  explicit WindowGame(const DriverOptions& options);
  ~WindowGame() override;

  Engine::World& GetWorld() override;
  void Frame() override;
  void Tap(float x, float y) override;
  void Drag(float x1, float y1, float x2, float y2) override;
  void MoveClock(double seconds) override;
  bool Shot(const std::string& file) override;
  std::string Answer() override;
  std::vector<std::string> TakeErrors() override;
  double FrameTime() const override;

 private:
  // Runs xdotool's actions on this window while frames run, until it is done.
  void Pointer(std::vector<std::string> actions);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Palvenor::App
