/*
 * Idle players wait in idle_ and leave it from the back; the prototype is copied only when no live
 * one is left.
 */
#include "game/core/sound/sound_fx_pool.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.hpp"

namespace Palvenor::Core {

Engine::GameObject& SoundFxStack::GetObject() {
  // Players destroyed with a scene they were moved into are skipped.
  while (!idle_->empty() && !idle_->back()) idle_->pop_back();
  Engine::GameObject* player = nullptr;
  if (!idle_->empty()) {
    player = idle_->back().Get();
    idle_->pop_back();
  } else {
    // A missing prototype throws only here, so it goes unnoticed while idle players last.
    if (!prototype) throw std::logic_error("a sound player pool needs a prototype");
    player = &GetWorld().Instantiate(*prototype, &GetGameObject());
  }
  player->SetActive(true);
  return *player;
}

void SoundFxStack::ReturnObject(Engine::GameObject& player) {
  player.SetActive(false);
  // Kept twice, one player would be handed to two callers.
  if (std::find(idle_->begin(), idle_->end(), &player) == idle_->end())
    idle_->emplace_back(&player);
}

}  // namespace Palvenor::Core
