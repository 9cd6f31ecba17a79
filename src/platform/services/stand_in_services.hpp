#pragma once
// Gives a world the game's own stand-ins for every vendor service. With a store file they keep
// their files beside it; without one (a store in memory only) nothing is written: analytics
// reach only the game's own listeners, notifications are kept in memory and crash reports stay
// off.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "platform/services/stand_in_ads.hpp"

namespace Palvenor::Platform {

struct StandInOptions {
  std::optional<std::filesystem::path> storeFile;
  std::string appVersion;
  std::shared_ptr<IAdCardView> adCard;  // none: the card is not drawn
};

struct StandIns {
  Engine::PlatformServices& services;
  // The app wires its card's close button to it; tests and cheats reach its fill and delivery.
  std::shared_ptr<StandInAdsService> ads;
};

StandIns InstallStandInServices(Engine::World& world, StandInOptions options);

}  // namespace Palvenor::Platform
