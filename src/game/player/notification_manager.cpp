/*
 * Turns the configuration's notification entries into scheduled local notifications. Start clears
 * the old schedule before it loads the configuration, so a configuration that fails to parse
 * leaves nothing scheduled. Each entry then goes through ScheduleNotification, which sees to the
 * channel before it schedules.
 */
#include "game/player/notification_manager.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/platform_services.hpp"

namespace Palvenor::Game {
namespace {

// Null when the world has no platform services or they include no notification service; both
// callers check for it.
Engine::INotificationService* Notifications() {
  auto* services = Engine::TryPlatformServices();
  return services ? services->notifications.get() : nullptr;
}

}  // namespace

Engine::NotificationChannel NotificationManager::Channel() {
  return {kChannelId, "Default Channel", "Game notifications",
          Engine::NotificationImportance::High};
}

void NotificationManager::Start() {
  auto* notifications = Notifications();
  if (!notifications) {
    Engine::Log::Warning("notifications: this device has none");
    return;
  }
  notifications->CancelAllScheduled();
  try {
    gameConfig = Common::LoadGameConfiguration();
  } catch (const Engine::JsonError& error) {
    Engine::Log::Error("notifications: {}", error.what());
    return;
  }
  for (const auto& entry : gameConfig.notifications) ScheduleNotification(entry).Forget();
}

Engine::Task<> NotificationManager::ScheduleNotification(Common::Notification notification) {
  auto* notifications = Notifications();
  if (!notifications) co_return;
  const auto channels = notifications->Channels();
  // The schedule call below names its channel by id only, so the channel is registered first.
  if (std::ranges::none_of(channels, [](const auto& c) { return c.id == kChannelId; })) {
    notifications->RegisterChannel(Channel());
  }
  // Days = 3 fires 72 hours from now, or 3 minutes from now in test mode.
  const auto after =
      gameConfig.notificationsTestMode
          ? std::chrono::system_clock::duration(std::chrono::minutes(notification.Days))
          : std::chrono::system_clock::duration(std::chrono::days(notification.Days));
  notifications->Schedule({.channelId = kChannelId,
                           .title = notification.Title,
                           .text = notification.Message,
                           .fireTime = Engine::Now() + after});
}

}  // namespace Palvenor::Game
