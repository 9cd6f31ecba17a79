#include "game/board/pieces/tile.hpp"

#include "engine/render/renderer2d.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/fx_pool.hpp"

namespace Palvenor::Game::Common {

BoardHandle& BoardHandle::operator=(GameBoard* board) {
  board_.Reset(board);
  return *this;
}

GameBoard* BoardHandle::TryGet() const {
  return static_cast<GameBoard*>(board_.TryGet());
}

GameBoard* BoardHandle::operator->() const {
  return static_cast<GameBoard*>(board_.Get());
}

void Tile::OnEnable() {
  ResetLook();
  use_.source = Engine::CancellationSource();
}

void Tile::OnDisable() {
  ResetLook();
  // A piece back in its pool waits for no conversion: its next use starts unmarked.
  isInDescruction = false;
  use_.source.Cancel();
}

void Tile::ResetLook() {
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
    sprite->SetColor(sprite->GetColor().WithAlpha(1));
    // A piece lifted for a swap or a flight goes back to where its kind is drawn.
    if (!restingSort_) restingSort_ = RestingSort{sprite->SortingLayer(), sprite->SortingOrder()};
    sprite->SetSortingLayer(restingSort_->layer);
    sprite->SetSortingOrder(restingSort_->order);
  }
  GetTransform().SetLocalScale(1);
  GetTransform().SetLocalRotation(0);
}

void Tile::ShowEffectHere(const Engine::Ref<Core::ObjectPool>& pool) const {
  PlaceFromPool(pool, GetTransform().Position());
}

}  // namespace Palvenor::Game::Common
