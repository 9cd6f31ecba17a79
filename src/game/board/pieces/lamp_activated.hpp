#pragma once
// The look of a chargeable block on its last stage (a lamp, a bonus generator): empty while it
// waits for its charging hit, filled once charged until the turn ends. Every stage object comes
// out of its pool empty.

#include <string>

#include "engine/render/renderer2d.hpp"
#include "engine/scene/component.hpp"

class LampActivated : public Palvenor::Engine::Component {
  LUMI_COMPONENT(LampActivated)
 public:
  std::string DefaultState;
  std::string FilledState;
  // The renderer the two looks switch; the object's own one when unset.
  Palvenor::Engine::Ref<Palvenor::Engine::SpriteRenderer> spriteRenderer;

  void SetDefaultState();
  void SetFilledState();
  bool IsFilled() const;

 protected:
  void OnEnable() override { SetDefaultState(); }

 private:
  Palvenor::Engine::SpriteRenderer* Renderer();
  bool filled_ = false;
};
