#pragma once
// The colour bomb's blast shows what the bomb takes: a crackling ray of the colour runs from the
// bomb to each gem it clears, a spark at its head flares where the gem was, and the rays die
// away together. A blast handed out with no gems to reach, as when a stripe catches a bomb, is
// its glow and sparkles alone.

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game::Common {

class ColorBombRays : public Engine::Component {
  LUMI_COMPONENT(ColorBombRays)
 public:
  // How long the rays show, from the bomb going off to the last of them gone.
  static constexpr float kSeconds = 0.45f;

  // Rays from a world point, the bomb, to each world point it takes, in the light of a colour.
  void RunTo(glm::vec2 from, std::span<const glm::vec2> targets, Engine::Color light);

 protected:
  // Back from its pool, a blast shows none of its last rays.
  void OnEnable() override;
  void Update() override;

 private:
  // One ray's way, in the blast's own space.
  struct Way {
    glm::vec2 start{0, 0};
    glm::vec2 direction{0, 1};
    float length = 0;
    float run = 0;  // seconds its head takes to get there
  };
  struct Ray {
    Engine::Ref<Engine::GameObject> beam;
    Engine::Ref<Engine::GameObject> head;
  };

  Ray& RayAt(std::size_t index);
  void Pose(float seconds);
  void Hide();

  std::vector<Ray> rays_;
  std::vector<Way> ways_;
  float age_ = 0;
};

}  // namespace Palvenor::Game::Common
