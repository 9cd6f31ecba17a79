#pragma once
// The real game on the headless platform, driven by the test driver's commands at a fixed 1/60 s
// a frame: taps and drags take the same path as a finger's, and every answer tells what the
// screen shows and what happened since the last one. The playtest tool and the journey tests use
// it alike.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/driver_commands.hpp"
#include "app/played_game.hpp"
#include "engine/platform/platform.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Platform {
class HeadlessPlatform;
}

namespace Palvenor::App {

class GameHost;
struct HostOptions;

struct DriverOptions {
  std::uint64_t seed = 0;
  std::optional<std::filesystem::path> saveFile;
  std::optional<std::filesystem::path> resourcesOverride;
  std::vector<std::filesystem::path> resourceFolders;  // replaces the standard search when set
  std::optional<std::chrono::system_clock::time_point> now;
  std::string language = "en";
  Engine::ImageSize size{1080, 1920};
  std::optional<std::string> startScene = "Boot";
};

// The host's options for a game that the driver runs.
HostOptions Host(const DriverOptions& options);

class HeadlessGame final : public PlayedGame {
 public:
  explicit HeadlessGame(const DriverOptions& options);
  ~HeadlessGame() override;

  Engine::World& GetWorld() override;

  // Runs one line of the driver's language and returns its one-line JSON answer.
  std::string Execute(std::string_view line);
  void Run(const DriverCommand& command);
  // What the screen shows now and what happened since the last answer, as one line of JSON.
  std::string Answer() override;
  std::vector<std::string> TakeErrors() override;

  void Wait(double seconds);
  void Tap(float x, float y) override;
  void Drag(float x1, float y1, float x2, float y2) override;
  void MoveClock(double seconds) override;
  bool Shot(const std::string& file) override;
  void Frame() override { Frame({}); }
  void Frame(const Engine::InputFrame& input);
  double FrameTime() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Palvenor::App
