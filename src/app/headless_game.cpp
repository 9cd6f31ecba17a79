#include "app/headless_game.hpp"

#include <cmath>
#include <mutex>

#include <nlohmann/json.hpp>

#include "app/game_host.hpp"
#include "app/game_report.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "platform/headless/headless_platform.hpp"

namespace Palvenor::App {
namespace {
constexpr double kFrame = 1.0 / 60;
constexpr int kDragFrames = 6;
}  // namespace

struct HeadlessGame::Impl {
  std::unique_ptr<Platform::HeadlessPlatform> platform;
  std::unique_ptr<GameHost> host;
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  std::vector<nlohmann::ordered_json> events;
  std::size_t soundsReported = 0;
  std::size_t urlsReported = 0;
  glm::vec2 pointer{0, 0};

  void Step(const Engine::InputFrame& input) {
    pointer = input.pointer;
    platform->Step(input);
  }
};

HeadlessGame::HeadlessGame(const DriverOptions& options) : impl_(std::make_unique<Impl>()) {
  Engine::Log::SetErrorListener([impl = impl_.get()](const std::string& message) {
    std::lock_guard lock(impl->errorsMutex);
    impl->errors.push_back(message);
  });
  Platform::HeadlessOptions platformOptions;
  platformOptions.size = options.size;
  platformOptions.start = options.now;
  platformOptions.language = options.language;
  impl_->platform = std::make_unique<Platform::HeadlessPlatform>(platformOptions);
  HostOptions hostOptions;
  hostOptions.saveFile = options.saveFile;
  hostOptions.resourceFolders = options.resourceFolders;
  hostOptions.resourcesOverride = options.resourcesOverride;
  hostOptions.seed = options.seed;
  hostOptions.startScene = options.startScene;
  impl_->host = std::make_unique<GameHost>(impl_->platform->Services(), hostOptions);
  impl_->platform->SetApplication(&impl_->host->GetWorld());
  Game::GlimbetAnalytics::SetListener([impl = impl_.get()](const Engine::AnalyticsEvent& event) {
    impl->events.push_back(nlohmann::ordered_json::parse(Engine::AnalyticsEventJson(event)));
  });
}

HeadlessGame::~HeadlessGame() {
  Game::GlimbetAnalytics::SetListener(nullptr);
  impl_->host.reset();
  Engine::Log::SetErrorListener(nullptr);
}

Engine::World& HeadlessGame::GetWorld() {
  return impl_->host->GetWorld();
}

void HeadlessGame::Frame(const Engine::InputFrame& input) {
  impl_->Step(input);
}

void HeadlessGame::Wait(double seconds) {
  const long frames = std::lround(seconds / kFrame);
  Engine::InputFrame idle;
  idle.pointer = impl_->pointer;
  for (long i = 0; i < frames; ++i) impl_->Step(idle);
}

void HeadlessGame::Tap(float x, float y) {
  impl_->Step({.pointer = {x, y}, .down = true, .pressed = true});
  impl_->Step({.pointer = {x, y}, .down = false, .released = true});
  impl_->Step({.pointer = {x, y}});
}

void HeadlessGame::Drag(float x1, float y1, float x2, float y2) {
  glm::vec2 from{x1, y1}, to{x2, y2};
  impl_->Step({.pointer = from, .down = true, .pressed = true});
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
  std::lock_guard lock(impl_->errorsMutex);
  return std::exchange(impl_->errors, {});
}

std::string HeadlessGame::Answer() {
  nlohmann::ordered_json answer;
  Engine::World& world = GetWorld();
  ReportGame(world, answer);
  answer["events"] = std::move(impl_->events);
  impl_->events.clear();

  nlohmann::ordered_json store = nlohmann::ordered_json::object();
  Engine::Prefs().ForEach([&](std::string_view key, const std::int64_t* i, const std::string* s) {
    if (i) store[std::string(key)] = *i;
    if (s) store[std::string(key)] = *s;
  });
  answer["store"] = std::move(store);

  const auto& sounds = impl_->platform->Sounds();
  answer["sounds"] = std::vector<std::string>(
      sounds.begin() + static_cast<long>(impl_->soundsReported), sounds.end());
  impl_->soundsReported = sounds.size();
  const auto& urls = impl_->platform->Urls();
  answer["urls"] =
      std::vector<std::string>(urls.begin() + static_cast<long>(impl_->urlsReported), urls.end());
  impl_->urlsReported = urls.size();
  {
    std::lock_guard lock(impl_->errorsMutex);
    answer["errors"] = impl_->errors;
    impl_->errors.clear();
  }
  return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Palvenor::App
