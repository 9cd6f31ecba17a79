#pragma once
// The fields of the game configuration ("game_configuration") that the player services read,
// under the configuration's own field names, so that they can later be read from the full
// configuration record instead. Keys the record lacks are ignored when it is read.

#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace Palvenor::Game {

// One local notification of the configuration.
struct NotificationEntry {
  int Days = 0;
  std::string Message;
  std::string Title;
};

struct ServiceSettings {
  std::vector<NotificationEntry> notifications;
  bool notificationsTestMode = false;  // Days count minutes instead
  std::string adsAppKeyAndroid;
};

LUMI_JSON_DECLARE(NotificationEntry);
LUMI_JSON_DECLARE(ServiceSettings);

inline constexpr const char* kGameConfigurationResource = "game_configuration";

}  // namespace Palvenor::Game
