#pragma once
// Small steps that the board's input, boosters, combinations and awarding all take: a sound of
// the board, and a piece lifted over its neighbours while it moves.

#include <string_view>

#include "engine/render/renderer2d.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game::Common {

// The sorting order of a piece that moves over the others, and of one at rest.
inline constexpr int kLiftedSortingOrder = 1;
inline constexpr int kRestingSortingOrder = 0;

// Every sound of the board and its mechanics plays through here by its name (the sound manager
// tells of a name it was never given); only the pop of a cleared piece climbs its takes.
void PlayBoardSound(std::string_view name);

inline void SetPieceSortingOrder(Engine::GameObject& piece, int order) {
  if (auto* sprite = piece.GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

}  // namespace Palvenor::Game::Common
