#pragma once
// The game's own local-notification service: it keeps the registered channels and the
// scheduled notifications in a JSON file beside the store, as a phone keeps them for an app
// between runs.
//
//   {"channels": [{"id": "...", "name": "...", "description": "...", "importance": 4}],
//    "scheduled": [{"channel": "...", "title": "...", "text": "...",
//                   "fireTime": "2027-01-16T18:00:00"}]}
//
// Fire times are local wall time. A file that cannot be read counts as empty and is replaced at
// the next change. Without a file everything is kept in memory. Main thread only.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/notification_service.hpp"

namespace Palvenor::Platform {

class FileNotificationService final : public Engine::INotificationService {
 public:
  explicit FileNotificationService(std::optional<std::filesystem::path> file = std::nullopt);

  void CancelAllScheduled() override;
  std::vector<Engine::NotificationChannel> Channels() const override { return channels_; }
  void RegisterChannel(const Engine::NotificationChannel& channel) override;
  void Schedule(const Engine::ScheduledNotification& notification) override;

  const std::vector<Engine::ScheduledNotification>& Scheduled() const { return scheduled_; }

 private:
  void Load();
  void Save() const;

  std::optional<std::filesystem::path> file_;
  std::vector<Engine::NotificationChannel> channels_;
  std::vector<Engine::ScheduledNotification> scheduled_;
};

}  // namespace Palvenor::Platform
