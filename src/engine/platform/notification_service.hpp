#pragma once
// The seam to the device's local notifications: channels, and notifications scheduled for a
// time, which the device shows even when the game is not running.

#include <chrono>
#include <string>
#include <vector>

namespace Palvenor::Engine {

// The platform's scale of how loudly a channel may interrupt; High pops up on screen.
enum class NotificationImportance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point fireTime;  // local wall time
  bool operator==(const ScheduledNotification&) const = default;
};

// Main thread; every call returns at once.
class INotificationService {
 public:
  virtual ~INotificationService() = default;
  virtual void CancelAllScheduled() = 0;
  virtual std::vector<NotificationChannel> Channels() const = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const ScheduledNotification& notification) = 0;
};

}  // namespace Palvenor::Engine
