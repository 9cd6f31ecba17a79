/*
 * Asks the list for the running tutorial each time instead of remembering it, so StartTutorials
 * and EndTutorials share no state beyond the tutorials themselves. Props are looked up on use, and
 * one that is gone turns its method into a no-op or a default answer.
 */
#include "game/tutorials/tutorial_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/tutorials/tutorial_base.hpp"

namespace Palvenor::Game::Tutorials {

Engine::Task<> TutorialManager::StartTutorials() {
  for (const auto& entry : Tutorials) {
    TutorialBase* tutorial = entry.TryGet();
    if (!tutorial || !tutorial->IsActive()) continue;
    // The co_return after this await ends the search: with two active entries, the earlier runs to
    // its end and the later does not start.
    co_await tutorial->Run(*this);
    co_return;
  }
}

void TutorialManager::EndTutorials() {
  if (TutorialBase* running = Running()) running->EndRun();
}

TutorialBase* TutorialManager::Running() const {
  for (const auto& entry : Tutorials)
    if (auto* tutorial = entry.TryGet(); tutorial && tutorial->IsRunning()) return tutorial;
  return nullptr;
}

void TutorialManager::ShowCover(bool shown) {
  if (auto* cover = GameFieldCover.TryGet()) cover->SetActive(shown);
}

bool TutorialManager::CoverShown() const {
  const auto* cover = GameFieldCover.TryGet();
  return cover && cover->ActiveSelf();
}

int TutorialManager::CoverBase() const {
  const auto* cover = GameFieldCover.TryGet();
  const auto* sprite = cover ? cover->GetComponent<Engine::SpriteRenderer>() : nullptr;
  // Without a cover sprite a lift of 1 gives order 1; with the shipped cover's order of 5 it gives
  // 6.
  return sprite ? sprite->SortingOrder() : 0;
}

std::string TutorialManager::CoverLayer() const {
  const auto* cover = GameFieldCover.TryGet();
  const auto* sprite = cover ? cover->GetComponent<Engine::SpriteRenderer>() : nullptr;
  return sprite ? sprite->SortingLayer() : std::string("Default");
}

void TutorialManager::FitHand() {
  auto* hand = Handle.TryGet();
  const auto* board = Board.TryGet();
  // A width of zero would shrink the hand to nothing, so its last scale stays.
  if (hand && board && board->tileW > 0) hand->GetTransform().SetLocalScale(board->tileW);
}

void TutorialManager::OnEnable() {
  for (const auto& label : {TextTop, MiddleBottom, MiddleCenter})
    if (auto* object = label.TryGet()) object->SetActive(false);
  ShowCover(false);
}

}  // namespace Palvenor::Game::Tutorials
