#pragma once
// Shows the game's version on the label of its own object, as "v 1.4.2 (57)": the app version
// and the build number set on the component.

#include <string>

#include "engine/scene/component.hpp"

namespace Palvenor::Game {

class VersionNumberText final : public Engine::Component {
  LUMI_COMPONENT(VersionNumberText)
 public:
  VersionNumberText() = default;
  explicit VersionNumberText(std::string bundleVersion) : BundleVersion(std::move(bundleVersion)) {}

  std::string BundleVersion;

 protected:
  void Start() override;
};

}  // namespace Palvenor::Game
