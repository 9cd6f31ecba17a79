/*
 * Shows one of two pictures on an image and reads the current state back from the picture's name.
 */
#include "game/core/sound/sprite_swapper.hpp"

namespace Palvenor::Core {

void SpriteSwapper::SetEnabled(bool spriteEnabled) {
  if (image) image->SetSprite(spriteEnabled ? enabledSprite : disabledSprite);
}

void SpriteSwapper::SwapSprite() {
  // A picture other than the enabled one counts as off, so a swap then shows the enabled one.
  if (image) SetEnabled(image->SpriteName() != enabledSprite);
}

}  // namespace Palvenor::Core
