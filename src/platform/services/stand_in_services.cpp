/*
 * Fills the world's PlatformServices system with local implementations and hands the caller that
 * system together with the ads service. One ads object is shared by the system, StandInAdsClock
 * and the caller, so all three work on the same state. A store file in the options decides whether
 * the other services are given paths to write to.
 */
#include "platform/services/stand_in_services.hpp"

#include "engine/core/services.hpp"
#include "platform/services/file_analytics.hpp"
#include "platform/services/file_crash_reporter.hpp"
#include "platform/services/file_notifications.hpp"
#include "platform/services/instant_cloud_startup.hpp"
#include "platform/services/service_files.hpp"

namespace Palvenor::Platform {
namespace {

// The game's clock, cheats and test jumps included, when the world has one.
std::chrono::system_clock::time_point GameNow() {
  auto* world = Engine::World::TryCurrent();
  // Chosen at each call: with no current world, or one without GameServices, the system's clock
  // answers.
  if (world && world->GetSystem<Engine::GameServices>()) return Engine::Now();
  return std::chrono::system_clock::now();
}

}  // namespace

StandIns InstallStandInServices(Engine::World& world, StandInOptions options) {
  auto& services = world.AddSystem<Engine::PlatformServices>();
  auto ads = std::make_shared<StandInAdsService>(std::move(options.adCard));
  world.AddSystem<StandInAdsClock>(ads);
  services.ads = ads;
  services.advertisingId = std::make_shared<NoAdvertisingId>();
  services.cloud = std::make_shared<InstantCloudStartup>();
  // Without a store file, analytics and crashReporter stay as the new system came.
  if (options.storeFile) {
    const auto files = ServiceFiles::Beside(*options.storeFile);
    services.analytics = std::make_shared<FileAnalyticsService>(files.analytics, &GameNow);
    services.notifications = std::make_shared<FileNotificationService>(files.notifications);
    services.crashReporter =
        std::make_shared<FileCrashReporter>(files.crashReport, std::move(options.appVersion));
  } else {
    services.notifications = std::make_shared<FileNotificationService>();
  }
  return {services, std::move(ads)};
}

}  // namespace Palvenor::Platform
