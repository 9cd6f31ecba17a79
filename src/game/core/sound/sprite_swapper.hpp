#pragma once
// Shows a switch's state on its image: one picture while the switch is on, another while off.

#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"

namespace Palvenor::Core {

class SpriteSwapper final : public Engine::Component {
  LUMI_COMPONENT(SpriteSwapper)
 public:
  SpriteSwapper() = default;
  SpriteSwapper(std::string enabled, std::string disabled)
      : enabledSprite(std::move(enabled)), disabledSprite(std::move(disabled)) {}

  std::string enabledSprite;
  std::string disabledSprite;
  Engine::Ref<Engine::Image> image;

  void SetEnabled(bool spriteEnabled);
  // Shows the other picture.
  void SwapSprite();

 protected:
  void Awake() override { image = GetComponent<Engine::Image>(); }
};

}  // namespace Palvenor::Core
