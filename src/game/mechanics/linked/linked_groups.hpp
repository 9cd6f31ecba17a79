#pragma once
// The blocks that act together. Connected obstacles light up when hit and leave, a whole
// orthogonal group at once, when every block of the group is lit. Linked obstacles are joined
// into groups at the level's start and peel one layer a hit, and a hit on any block's last layer
// takes the whole group. The key path opens from its free ends towards its key: one segment
// leaves per resolution of matches, and the key flies to the goal panel once nothing holds it.

#include <vector>

#include <glm/vec2.hpp>

#include "game/mechanics/blocks/block_mechanic.hpp"

namespace Palvenor::Game::Common {
class KeyPathBlock;
}

namespace Assets::Trellowin::Common::Mechanics {

class KeyPathGameMechanic final : public BlockMechanic,
                                  public IAfterLevelReset,
                                  public IBeforeHandleMatch {
 public:
  KeyPathGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  void OnAfterLevelReset(GameBoard& gameBoard) override;
  // Runs after each fall of pieces, before the new matches are resolved.
  void onBeforeHandleMatch(GameBoard& gameBoard) override;

  // Lets every path piece that is free be removed from now on, and shows which are.
  static void CheckKeyPath(GameBoard& gameBoard);
  // Links each path piece to its neighbours on the path and shows the connectors between them.
  static void UpdateKeyPath(GameBoard& gameBoard);
  static int KeyPathNeighbourCount(const GameBoard& gameBoard, const Tile& tile);
  // The first path neighbour above, below, right or left; none without one.
  static Palvenor::Game::Common::KeyPathBlock* GetKeyPathNeighbour(const GameBoard& gameBoard,
                                                                   const Tile& tile);
  // A segment with at most one path neighbour, or a key with none.
  static bool IsFree(const GameBoard& gameBoard, const SpecialBlock& block);

  // How long the key flies to the goal panel.
  static constexpr double kFlightSeconds = 0.5;
};

class ConnectedObsGameMechanic final : public BlockMechanic, public ICheckBeforeTurnEnd {
 public:
  ConnectedObsGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // Removes every group whose blocks are all lit; true when one went.
  Palvenor::Engine::Task<bool> CheckBeforeTurnEnd(BoardRef gameBoard) override;

  // The start block and every candidate joined to it through orthogonal neighbours, depth
  // first; each block that joins is added to the taken list and listed once.
  static std::vector<Tile*> GetConnectedObsNeightboursGroup(Tile* start,
                                                            const std::vector<Tile*>& candidates,
                                                            std::vector<Tile*>& taken);
  static bool IsSpecialBlockNeighbour(const Tile& a, const Tile& b);

  // The pause after each group that leaves.
  static constexpr double kGroupSeconds = 0.5;
};

class LinkedObsGameMechanic final : public BlockMechanic, public IAfterLevelReset {
 public:
  using Group = std::vector<glm::ivec2>;

  LinkedObsGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // Rebuilds the groups from the level's linked obstacles and shows their connectors.
  void OnAfterLevelReset(GameBoard& gameBoard) override;

  // The first group holding the cell; none for a cell in no group.
  const Group* GetGroup(const GameBoard& gameBoard, int x, int y) const;

  // Every group of the level, removed ones included, each in the order its cells joined.
  std::vector<Group> groups;

 private:
  void RemoveGroup(GameBoard& gameBoard, SpecialBlock& hit, int blockIdx);
  int GroupIndexOf(glm::ivec2 cell) const;
};

}  // namespace Assets::Trellowin::Common::Mechanics
