#pragma once
// The girl who keeps the garden, standing on the home screen: her idle animation raises her
// wand now and then and calls PlayParticles, which scatters sparkles from its star.

#include <glm/vec2.hpp>

#include "engine/fx/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/layout.hpp"

namespace Palvenor::Game::UI {

class Girl : public Engine::Component {
  LUMI_COMPONENT(Girl)
 public:
  static constexpr const char* kParticlesEvent = "PlayParticles";

  Engine::Ref<Engine::UiParticles> particles;

  void PlayParticles() {
    if (auto* p = particles.TryGet()) p->Play();
  }
};

// Sizes a picture of fixed proportions to the largest that fits its parent, up to a limit, so
// that what is placed on the picture stays on it on every screen.
class FitInParent final : public Engine::LayoutController {
  LUMI_COMPONENT(FitInParent)
 public:
  FitInParent() = default;
  FitInParent(glm::vec2 native, float maxScale) : native(native), maxScale(maxScale) {}

  glm::vec2 native{1, 1};
  float maxScale = 1;

 protected:
  void ApplyAxis(int axis) override;
  std::uint64_t Signature() const override;

 private:
  glm::vec2 Fitted() const;
};

}  // namespace Palvenor::Game::UI
