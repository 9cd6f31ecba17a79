#include "game/player/rate_helper.hpp"

#include "engine/scene/single_instance.hpp"
#include "game/player/link_settings.hpp"

namespace Palvenor::Game {
namespace {

Engine::Ref<RateHelper> instance;

}  // namespace

RateHelper* RateHelper::Instance() {
  return instance.TryGet();
}

void RateHelper::Awake() {
  // It shares its object with other services: a later copy takes only itself away.
  Engine::KeepFirstInstance(*this, instance, Engine::Replaced::Component);
}

void RateHelper::RateUs() {
  OpenUrl(LinkSettings::Load().StorePageUrl());
}

}  // namespace Palvenor::Game
