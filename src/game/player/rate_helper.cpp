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
  Engine::KeepFirstInstance(*this, instance);
}

void RateHelper::RateUs() {
  OpenUrl(LinkSettings::Load().StorePageUrl());
}

}  // namespace Palvenor::Game
