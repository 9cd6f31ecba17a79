#pragma once
// The easing curves of tweens: each maps progress 0..1 to an eased value (0 at 0, 1 at 1).

#include <cstdint>

namespace Palvenor::Engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // A ping: rises to 1 at the middle and falls back to 0 (for punches and flashes).
  Flash,
};

float Evaluate(Ease ease, float t);

}  // namespace Palvenor::Engine
