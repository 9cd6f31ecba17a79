#pragma once
// Small steps that the board's input, boosters, combinations and awarding all take: a sound of
// the board, and a piece lifted over its neighbours while it moves.

#include <string_view>

#include "engine/render/renderer2d.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Game::Common {

// The sorting order of a piece that moves over the others, and of one at rest.
inline constexpr int kLiftedSortingOrder = 1;
inline constexpr int kRestingSortingOrder = 0;

inline void PlayBoardSound(std::string_view name) {
  if (auto* manager = Core::SoundManager::instance.TryGet()) manager->PlaySound(name);
}

inline void SetPieceSortingOrder(Engine::GameObject& piece, int order) {
  if (auto* sprite = piece.GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

}  // namespace Palvenor::Game::Common
