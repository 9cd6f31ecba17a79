#pragma once
// One cell of a key path: a block drawn with connectors towards its neighbours on the path. A
// connector is hidden once the cell it points at holds no key-path block any more.

#include <array>
#include <string>
#include <vector>

#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {

class KeyPathBlock : public SpecialBlock {
  LUMI_COMPONENT(KeyPathBlock)
 public:
  enum Connection : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  std::string notActivatedSprite;
  std::string activatedSprite;
  bool NeightbourhoodWasDestroyed = false;
  std::vector<Engine::Ref<KeyPathBlock>> neighbours;
  Engine::Ref<Engine::GameObject> LeftConnection;
  Engine::Ref<Engine::GameObject> RightConnection;
  Engine::Ref<Engine::GameObject> TopConnection;
  Engine::Ref<Engine::GameObject> BottomConnection;
  Engine::Ref<Tile> tile;

  // Shows or hides one connector, when it exists; other numbers do nothing.
  void SetConnectionState(int connection, bool state);
  void AddNeightbour(KeyPathBlock& neightbour) { neighbours.emplace_back(neightbour); }
  // Hides every shown connector of a neighbour that points at a cell without a key-path block.
  void UpdateConnection(GameBoard& gameBoard);

 protected:
  void Awake() override { tile = this; }

 private:
  Engine::GameObject* Connector(int connection) const;
};

}  // namespace Palvenor::Game::Common
