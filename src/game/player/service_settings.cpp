/*
 * Binds the JSON keys of the service settings to the fields they fill.
 */
#include "game/player/service_settings.hpp"

#include "engine/core/json_reader.hpp"

namespace Palvenor::Game {

LUMI_JSON_FIELDS(NotificationEntry, Days, Message, Title)
LUMI_JSON_FIELDS(ServiceSettings, notifications, notificationsTestMode, adsAppKeyAndroid)

}  // namespace Palvenor::Game
