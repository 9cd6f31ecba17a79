#pragma once
// The game keeps nothing in a cloud: the start-up of its cloud services completes at once.

#include "engine/core/log.hpp"
#include "engine/platform/cloud_startup.hpp"

namespace Palvenor::Platform {

class InstantCloudStartup final : public Engine::ICloudStartup {
 public:
  Engine::Task<> Start(std::string environment) override {
    Engine::Log::Debug("cloud services: nothing to start for {}", environment);
    co_return;
  }
};

}  // namespace Palvenor::Platform
