/*
 * Writes the label at start from the device's app version and BundleVersion; without a label or a
 * device the text stays unchanged.
 */
#include "game/core/screen/version_number_text.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Game {

void VersionNumberText::Start() {
  auto* label = GetComponent<Engine::Text>();
  const Engine::IDevice* device = GetWorld().Services().device;
  if (!label || !device) return;
  label->SetText(fmt::format("v {} ({})", device->AppVersion(), BundleVersion));
}

}  // namespace Palvenor::Game
