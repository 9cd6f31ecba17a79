#pragma once
// The vendor-shaped services of one world (analytics, ads, notifications, crash reports, cloud
// start-up), each behind its seam. The app fills them in; the world owns them and ends them
// with itself, so that a service's own threads stop before the world's queue goes. An empty
// slot means the device has no such service.

#include <memory>

#include "engine/core/world.hpp"
#include "engine/platform/ads_service.hpp"
#include "engine/platform/analytics_service.hpp"
#include "engine/platform/cloud_startup.hpp"
#include "engine/platform/crash_reporter.hpp"
#include "engine/platform/notification_service.hpp"

namespace Palvenor::Engine {

class PlatformServices final : public WorldSystem {
 public:
  std::shared_ptr<IAnalyticsService> analytics;
  std::shared_ptr<IAdsService> ads;
  std::shared_ptr<IAdvertisingIdSource> advertisingId;
  std::shared_ptr<INotificationService> notifications;
  std::shared_ptr<ICrashReporter> crashReporter;
  std::shared_ptr<ICloudStartup> cloud;
};

// The current world's services; null when the app installed none.
inline PlatformServices* TryPlatformServices() {
  auto* world = World::TryCurrent();
  return world ? world->GetSystem<PlatformServices>() : nullptr;
}

}  // namespace Palvenor::Engine
