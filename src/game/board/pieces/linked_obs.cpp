/*
 * Shows each connector of a linked block only while the cell beside it holds a block of the same
 * family, whatever its layer count.
 */
#include "game/board/pieces/linked_obs.hpp"

#include <array>
#include <utility>

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

bool LinkedObs::IsLinkedObs(std::optional<SpecialBlockType> type) {
  if (!type) return false;
  const int kind = static_cast<int>(*type);
  // Relies on the family's kinds being consecutive in the enum, from LinkedObs to LinkedObsLayer5.
  return kind >= static_cast<int>(SpecialBlockType::LinkedObs) &&
         kind <= static_cast<int>(SpecialBlockType::LinkedObsLayer5);
}

void LinkedObs::UpdateConnection(GameBoard& gameBoard) {
  // Board rows count downwards, so the top neighbour is at y - 1.
  const std::array<std::pair<glm::ivec2, Engine::Ref<Engine::GameObject>*>, 4> sides{{
      {{1, 0}, &RightConnection},
      {{-1, 0}, &LeftConnection},
      {{0, -1}, &TopConnection},
      {{0, 1}, &BottomConnection},
  }};
  for (const auto& [step, connection] : sides) {
    const Engine::GameObject* neighbour = gameBoard.GetTile(x + step.x, y + step.y);
    const auto* block = neighbour ? neighbour->GetComponent<SpecialBlock>() : nullptr;
    const bool linked = block && IsLinkedObs(block->type);
    if (auto* connector = connection->TryGet()) connector->SetActive(linked);
  }
}

}  // namespace Palvenor::Game::Common
