#pragma once
// Replaces, at every start of the game, all scheduled local notifications by the ones the
// configuration lists, each fired a number of days after that start, so that a player who does
// not come back is reminded on those days.

#include "engine/platform/notification_service.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "game/model/game_configuration.hpp"

namespace Palvenor::Game {

class NotificationManager final : public Engine::Component {
  LUMI_COMPONENT(NotificationManager)
 public:
  static constexpr const char* kChannelId = "glimbet_gems_notifications";
  static Engine::NotificationChannel Channel();

  // Its own copy, read when it starts; only the notifications and their test mode are used.
  Common::GameConfiguration gameConfig;

  // Registers the channel when the device lacks it, then schedules the entry from now.
  Engine::Task<> ScheduleNotification(Common::Notification notification);

 protected:
  void Start() override;
};

}  // namespace Palvenor::Game
