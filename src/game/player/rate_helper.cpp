#include "game/player/rate_helper.hpp"

#include "engine/core/world.hpp"
#include "game/player/link_settings.hpp"

namespace Palvenor::Game {
namespace {

thread_local RateHelper* instance = nullptr;

}  // namespace

RateHelper* RateHelper::Instance() {
  return instance;
}

void RateHelper::Awake() {
  if (instance && instance != this) {
    GetWorld().Destroy(*this);
    return;
  }
  instance = this;
}

void RateHelper::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RateHelper::RateUs() {
  OpenUrl(LinkSettings::Load().StorePageUrl());
}

}  // namespace Palvenor::Game
