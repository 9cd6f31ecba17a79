#pragma once
// A world for game tests: the game services over a test device, a store in memory and a
// resource folder of the test's own, and fakes of the vendor services that record what the
// game asked of them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/services.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/support/temp_folder.hpp"
#include "engine/support/test_device.hpp"
#include "game/player/app_manager_fields.hpp"

namespace Palvenor::Game::Testing {

using Engine::Testing::TempFolder;
using Engine::Testing::TestDevice;

class RecordingAnalytics final : public Engine::IAnalyticsService {
 public:
  std::vector<Engine::AnalyticsEvent> events;
  void LogEvent(const Engine::AnalyticsEvent& event) override { events.push_back(event); }
};

class GameWorld {
 public:
  static constexpr double kFrame = 1.0 / 60;

  TestDevice device;
  TempFolder resources;
  Engine::World world{Engine::DeviceServices{.device = &device}};
  Engine::GameServices& services = world.AddSystem<Engine::GameServices>(
      std::make_unique<Engine::KeyValueStore>(), Engine::Resources({resources.Path()}), device, 1);
  Engine::PlatformServices& platform = world.AddSystem<Engine::PlatformServices>();

  GameWorld() { ResetAppManagerFields(); }
  ~GameWorld() { ResetAppManagerFields(); }

  Engine::KeyValueStore& Store() { return services.Store(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame, {});
  }
  void RunFor(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
};

}  // namespace Palvenor::Game::Testing
