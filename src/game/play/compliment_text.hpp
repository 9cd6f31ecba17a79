#pragma once
// The banner that praises a long cascade ("Good", "Super", "Yummy"), taken from the board's
// effect pool and shown on the screen's canvas; its motion plays it in and out, and it goes back
// to its pool when that is done.

#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Game {

enum class ComplimentType : int { Good = 0, Super = 1, Yummy = 2 };

inline constexpr const char* kComplimentTextTemplate = "Play/ComplimentText";
inline constexpr const char* kComplimentTextSound = "ComplimentText";

class ComplimentText : public Engine::Component {
  LUMI_COMPONENT(ComplimentText)
 public:
  Engine::Ref<Engine::Image> complimentImage;
  std::string goodSprite;
  std::string superSprite;
  std::string yummySprite;
  // The word on the banner, in the player's language.
  Engine::Ref<Engine::Text> complimentLabel;

  void SetComplimentType(ComplimentType type);
};

}  // namespace Palvenor::Game
