/*
 * Plays the game on the headless platform by turning driver commands into input frames. A text
 * line is parsed, Run picks the method for its type, and waits, taps and drags all end in
 * Impl::Step, while clock moves and shots step no frame. Execute logs a line it cannot parse or a
 * command that throws, and still returns an answer.
 */
#include "app/headless_game.hpp"

#include <cmath>

#include "app/answer_log.hpp"
#include "app/game_host.hpp"
#include "engine/core/log.hpp"
#include "platform/headless/headless_platform.hpp"

namespace Palvenor::App {
namespace {
constexpr double kFrame = 1.0 / 60;
// A drag costs 8 frames in all: the press, these 6 moves and the release.
constexpr int kDragFrames = 6;
}  // namespace

// The size, clock and language are not copied, since the constructor gives them to the platform
// instead.
HostOptions Host(const DriverOptions& options) {
  HostOptions host;
  host.saveFile = options.saveFile;
  host.resourceFolders = options.resourceFolders;
  host.resourcesOverride = options.resourcesOverride;
  host.seed = options.seed;
  host.startScene = options.startScene;
  return host;
}

// Members are destroyed in reverse order, so the log must stay first to outlive the platform and
// the host.
struct HeadlessGame::Impl {
  AnswerLog log;  // before the game, so that it hears the game's start and end
  std::unique_ptr<Platform::HeadlessPlatform> platform;
  std::unique_ptr<GameHost> host;
  glm::vec2 pointer{0, 0};

  void Step(const Engine::InputFrame& input) {
    // Remembered so that Wait can leave the pointer where the last input put it.
    pointer = input.pointer;
    platform->Step(input);
  }
};

HeadlessGame::HeadlessGame(const DriverOptions& options) : impl_(std::make_unique<Impl>()) {
  Platform::HeadlessOptions platformOptions;
  platformOptions.size = options.size;
  platformOptions.start = options.now;
  platformOptions.language = options.language;
  // The host is built on the platform's services, and the platform then needs the host's world as
  // its application, so these three steps cannot change places.
  impl_->platform = std::make_unique<Platform::HeadlessPlatform>(platformOptions);
  impl_->host = std::make_unique<GameHost>(impl_->platform->Services(), Host(options));
  impl_->platform->SetApplication(&impl_->host->GetWorld());
  impl_->log.ListenForEvents();
}

HeadlessGame::~HeadlessGame() {
  // The game ends here while the platform it runs on is still whole.
  impl_->host.reset();
}

Engine::World& HeadlessGame::GetWorld() {
  return impl_->host->GetWorld();
}

void HeadlessGame::Frame(const Engine::InputFrame& input) {
  impl_->Step(input);
}

void HeadlessGame::Wait(double seconds) {
  // Rounds to the nearest frame: 0.5 s is 30 frames, and 0.005 s is none.
  const long frames = std::lround(seconds / kFrame);
  Engine::InputFrame idle;
  idle.pointer = impl_->pointer;
  for (long i = 0; i < frames; ++i) impl_->Step(idle);
}

void HeadlessGame::Tap(float x, float y) {
  // Press and release are separate frames, and a third leaves the pointer there with nothing held.
  impl_->Step({.pointer = {x, y}, .down = true, .pressed = true});
  impl_->Step({.pointer = {x, y}, .down = false, .released = true});
  impl_->Step({.pointer = {x, y}});
}

void HeadlessGame::Drag(float x1, float y1, float x2, float y2) {
  glm::vec2 from{x1, y1}, to{x2, y2};
  impl_->Step({.pointer = from, .down = true, .pressed = true});
  // From x 100 to 160 the moves are 110, 120 and so on to 160, so the end is reached before the
  // release.
  for (int i = 1; i <= kDragFrames; ++i)
    impl_->Step(
        {.pointer = from + (to - from) * (static_cast<float>(i) / kDragFrames), .down = true});
  impl_->Step({.pointer = to, .down = false, .released = true});
}

void HeadlessGame::MoveClock(double seconds) {
  impl_->platform->Device().Jump(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(seconds)));
}

bool HeadlessGame::Shot(const std::string& file) {
  return impl_->platform->Screenshot(file);
}

void HeadlessGame::Run(const DriverCommand& command) {
  std::visit(
      [this](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        // A command type added to the variant without a branch here would compile and do nothing.
        if constexpr (std::is_same_v<C, WaitCommand>) Wait(c.seconds);
        if constexpr (std::is_same_v<C, TapCommand>) Tap(c.x, c.y);
        if constexpr (std::is_same_v<C, DragCommand>) Drag(c.x1, c.y1, c.x2, c.y2);
        if constexpr (std::is_same_v<C, ClockCommand>) MoveClock(c.seconds);
        if constexpr (std::is_same_v<C, ShotCommand>)
          if (!Shot(c.file)) Engine::Log::Error("The screenshot {} could not be written", c.file);
      },
      command);
}

std::string HeadlessGame::Execute(std::string_view line) {
  std::string error;
  if (auto command = ParseDriverCommand(line, error)) {
    try {
      Run(*command);
    } catch (const std::exception& e) {
      Engine::Log::Error("The command \"{}\" failed: {}", line, e.what());
    }
  } else {
    Engine::Log::Error("Not understood: {}", error);
  }
  return Answer();
}

std::vector<std::string> HeadlessGame::TakeErrors() {
  return impl_->log.TakeErrors();
}

std::string HeadlessGame::Answer() {
  return impl_->log.Answer(GetWorld(), impl_->platform->Sounds(), impl_->platform->Urls());
}

double HeadlessGame::FrameTime() const {
  return impl_->platform->Time();
}

}  // namespace Palvenor::App
