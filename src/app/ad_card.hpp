#pragma once
// The stand-in advert's card: over everything, it takes every touch while shown, says plainly
// that it stands in for an advert, counts down the seconds to the reward and can be closed.

#include <functional>
#include <memory>

#include "platform/services/stand_in_ads.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

struct AdCard {
  std::shared_ptr<Platform::IAdCardView> view;  // driven by the stand-in service
  // Ties the card's close button to the service, once the service exists.
  std::function<void(std::weak_ptr<Platform::StandInAdsService>)> connect;
};

// Builds the card, hidden, in the world.
AdCard MakeAdCard(Engine::World& world);

}  // namespace Palvenor::App
