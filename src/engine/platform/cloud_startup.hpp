#pragma once
// The seam to a cloud back end's start-up, which the game starts and never waits for.

#include <string>

#include "engine/task/task.hpp"

namespace Palvenor::Engine {

class ICloudStartup {
 public:
  virtual ~ICloudStartup() = default;
  // Completes when the services are up; fails with an error when they cannot start.
  virtual Task<> Start(std::string environment) = 0;
};

}  // namespace Palvenor::Engine
