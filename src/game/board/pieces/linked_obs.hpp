#pragma once
// A linked obstacle: a layered block joined at the level's start to its orthogonal neighbours of
// the same family, with a connector drawn towards each of them. The whole group goes when any
// of its blocks loses its last layer.

#include <optional>

#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {

class LinkedObs : public Marshmallow {
  LUMI_COMPONENT(LinkedObs)
 public:
  Engine::Ref<Engine::GameObject> LeftConnection;
  Engine::Ref<Engine::GameObject> RightConnection;
  Engine::Ref<Engine::GameObject> TopConnection;
  Engine::Ref<Engine::GameObject> BottomConnection;
  Engine::Ref<Tile> tile;

  // Shows the connector on each side whose neighbour cell holds a linked obstacle, and hides
  // it otherwise (an empty cell and a cell off the board included).
  void UpdateConnection(GameBoard& gameBoard);
  static bool IsLinkedObs(std::optional<SpecialBlockType> type);

 protected:
  void Awake() override { tile = this; }
};

}  // namespace Palvenor::Game::Common
