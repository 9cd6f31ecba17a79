/*
 * Runs the game in a desktop window and plays it by starting xdotool against that window. A tap or
 * drag is built as a list of xdotool words, and Pointer starts the process and keeps calling Frame
 * until it exits, so the game goes on while the pointer moves. Impl is the application that the
 * platform's frame loop calls back, and it passes each frame on to the world. Once the loop
 * reports the window closed, a flag makes every later Frame do nothing.
 */
#include "app/window_game.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include <fmt/format.h>

#include "app/answer_log.hpp"
#include "app/device_overrides.hpp"
#include "app/game_host.hpp"
#include "engine/core/log.hpp"
#include "platform/sdl/sdl_platform.hpp"

extern char** environ;

namespace Palvenor::App {
namespace {
constexpr int kDragSteps = 6;
// How long the button stays down for a tap, and the pause between the steps of a drag: a
// finger's pace, spread over a few frames as the headless finger's is.
constexpr const char* kPressSeconds = "0.05";
constexpr const char* kStepSeconds = "0.016";
// Frames that run once xdotool is done, so that its last events have reached the game.
constexpr int kSettleFrames = 2;

// "%1" stands for the first window found by the search that Pointer puts in front of these words.
// Coordinates are rounded to whole pixels, halves away from zero: 10.5 becomes "11".
std::vector<std::string> MoveTo(float x, float y) {
  return {"mousemove", "--window", "%1", std::to_string(std::lround(x)),
          std::to_string(std::lround(y))};
}

// Takes the services by value, so the platform's own set keeps its device; only the copy points to
// the replacement, which must outlive its users.
Engine::DeviceServices WithDevice(Engine::DeviceServices services, Engine::IDevice& device) {
  services.device = &device;
  return services;
}
}  // namespace

// The world behind the window's frame loop, counting the frame time that the loop hands it.
struct WindowGame::Impl final : Engine::IApplication {
  // The process id in the title tells this window from those of other running games when xdotool
  // searches by name. The devices are stacked: the clock wraps the language device, which wraps
  // the platform's, and the game sees the clock. Without options.now the shift is zero.
  explicit Impl(const DriverOptions& options)
      : title(fmt::format("Lumiradel {}", getpid())),
        platform({.title = title, .size = options.size, .keepPlayedSounds = true}),
        language(*platform.Services().device, options.language),
        clock(language, options.now ? std::chrono::duration_cast<DeviceWithShiftedClock::Shift>(
                                          *options.now - Platform::LocalNow())
                                    : DeviceWithShiftedClock::Shift{}),
        host(WithDevice(platform.Services(), clock), Host(options)) {
    log.ListenForEvents();
  }

  void Frame(double dt, const Engine::InputFrame& input) override {
    time += dt;
    world.Frame(dt, input);
  }
  void Draw(Engine::DrawList& list, Engine::ImageSize output) override { world.Draw(list, output); }
  bool WantsToQuit() const override { return world.WantsToQuit(); }
  int TargetFrameRate() const override { return world.TargetFrameRate(); }

  AnswerLog log;  // before the game, so that it hears the game's start and end
  // Members are built in this order and destroyed in reverse: the platform needs the title, each
  // device needs the one before it, and the world reference needs the host.
  std::string title;
  Platform::SdlPlatform platform;
  DeviceWithLanguage language;
  DeviceWithShiftedClock clock;
  GameHost host;
  Engine::World& world = host.GetWorld();
  double time = 0;
  bool closed = false;
  const std::vector<std::string> noUrls;
};

WindowGame::WindowGame(const DriverOptions& options) : impl_(std::make_unique<Impl>(options)) {}

WindowGame::~WindowGame() = default;

Engine::World& WindowGame::GetWorld() {
  return impl_->world;
}

void WindowGame::Frame() {
  if (impl_->closed) return;
  if (!impl_->platform.RunFrame(*impl_)) {
    // Setting the flag here means the error is logged once, however many frames are asked for
    // afterwards.
    impl_->closed = true;
    Engine::Log::Error("The window was closed");
  }
}

void WindowGame::Pointer(std::vector<std::string> actions) {
  std::vector<std::string> args = {"xdotool", "search", "--sync", "--name", impl_->title};
  args.insert(args.end(), actions.begin(), actions.end());
  // argv holds pointers into the strings of args, so args must not change until the process has
  // started.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    Engine::Log::Error("Cannot run xdotool to move the pointer");
    return;
  }
  // With WNOHANG, waitpid gives 0 while xdotool still runs, and each such answer buys the game one
  // more frame.
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0 && !impl_->closed) Frame();
  // The loop also ends when the window closes; this blocking wait then collects the child so that
  // it does not stay a zombie.
  if (impl_->closed) waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Engine::Log::Error("xdotool failed on {}", fmt::join(actions, " "));
  for (int i = 0; i < kSettleFrames; ++i) Frame();
}

void WindowGame::Tap(float x, float y) {
  std::vector<std::string> actions = MoveTo(x, y);
  for (const char* action :
       {"sleep", kPressSeconds, "mousedown", "1", "sleep", kPressSeconds, "mouseup", "1"})
    actions.emplace_back(action);
  Pointer(std::move(actions));
}

void WindowGame::Drag(float x1, float y1, float x2, float y2) {
  std::vector<std::string> actions = MoveTo(x1, y1);
  for (const char* action : {"sleep", kPressSeconds, "mousedown", "1"})
    actions.emplace_back(action);
  // Counting from 1 to kDragSteps leaves out the start, where the pointer already is, and ends
  // exactly on the target: from x 100 to 160 the stops are 110, 120 and so on up to 160.
  for (int i = 1; i <= kDragSteps; ++i) {
    const float along = static_cast<float>(i) / kDragSteps;
    actions.insert(actions.end(), {"sleep", kStepSeconds});
    const auto step = MoveTo(x1 + (x2 - x1) * along, y1 + (y2 - y1) * along);
    actions.insert(actions.end(), step.begin(), step.end());
  }
  for (const char* action : {"sleep", kPressSeconds, "mouseup", "1"}) actions.emplace_back(action);
  Pointer(std::move(actions));
}

void WindowGame::MoveClock(double seconds) {
  impl_->clock.MoveOn(std::chrono::duration_cast<DeviceWithShiftedClock::Shift>(
      std::chrono::duration<double>(seconds)));
}

bool WindowGame::Shot(const std::string& file) {
  return impl_->platform.Renderer().SaveScreenshot(file);
}

std::string WindowGame::Answer() {
  return impl_->log.Answer(GetWorld(), impl_->platform.Audio().Played(), impl_->noUrls);
}

std::vector<std::string> WindowGame::TakeErrors() {
  return impl_->log.TakeErrors();
}

double WindowGame::FrameTime() const {
  return impl_->time;
}

}  // namespace Palvenor::App
