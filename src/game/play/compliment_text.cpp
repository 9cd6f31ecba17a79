/*
 * Sets the banner's picture and translated word for one kind of praise, then plays the sound they
 * all share.
 */
#include "game/play/compliment_text.hpp"

#include "game/core/sound/sound_manager.hpp"
#include "game/core/texts.hpp"

namespace Palvenor::Game {

void ComplimentText::SetComplimentType(ComplimentType type) {
  auto* image = complimentImage.TryGet();
  // Stays null for a value outside the three kinds, which leaves the label's word as it was.
  const Translations* word = nullptr;
  switch (type) {
    case ComplimentType::Good:
      if (image) image->SetSprite(goodSprite);
      word = &texts::ComplimentGood;
      break;
    case ComplimentType::Super:
      if (image) image->SetSprite(superSprite);
      word = &texts::ComplimentSuper;
      break;
    case ComplimentType::Yummy:
      if (image) image->SetSprite(yummySprite);
      word = &texts::ComplimentYummy;
      break;
  }
  // Has to follow SetSprite, because the native size is that of the current sprite.
  if (image) image->SetNativeSize();
  if (auto* label = complimentLabel.TryGet(); label && word) label->SetText(Tr(*word));
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(kComplimentTextSound);
}

}  // namespace Palvenor::Game
