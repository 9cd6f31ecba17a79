/*
 * Switches one sprite renderer between two stored pictures and remembers the chosen state, which
 * changes even when there is no renderer to show it.
 */
#include "game/board/pieces/lamp_activated.hpp"

#include "engine/render/renderer2d.hpp"
#include "engine/scene/game_object.hpp"

// Null when neither renderer exists, so both setters test the result.
Palvenor::Engine::SpriteRenderer* LampActivated::Renderer() {
  if (auto* renderer = spriteRenderer.TryGet()) return renderer;
  return GetGameObject().GetComponent<Palvenor::Engine::SpriteRenderer>();
}

void LampActivated::SetDefaultState() {
  filled_ = false;
  if (auto* renderer = Renderer()) renderer->SetSprite(DefaultState);
}

void LampActivated::SetFilledState() {
  filled_ = true;
  if (auto* renderer = Renderer()) renderer->SetSprite(FilledState);
}

bool LampActivated::IsFilled() const {
  return filled_;
}
