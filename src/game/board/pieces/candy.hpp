#pragma once
// The gems: a plain gem of one colour, the striped gem that clears its row or column, the
// wrapped gem that clears the cells around it, and the colour bomb. A lamp candy is a plain gem
// marked as made by a lamp; bomb gems and scarab gems are gems too (their own files).

#include <vector>

#include <glm/vec2.hpp>

#include "game/board/pieces/tile.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

class Candy : public Tile {
  LUMI_COMPONENT(Candy)
 public:
  CandyColor color = CandyColor::Blue;
  // Made by a lamp: it counts towards the lamp-candy goal instead of its colour's.
  bool isFromLamp = false;

  // Itself; the animator plays the burst.
  TileList Explode() override;
  // Shards of its colour.
  void ShowExplosionFx(FxPool& pool) override;
  void UpdateGameState(GameState& state) override;
};

class StripedCandy : public Candy {
  LUMI_COMPONENT(StripedCandy)
 public:
  StripeDirection direction = StripeDirection::Horizontal;
  // The pieces of the last blast, kept for its beams until the next one.
  TileList cachedTiles;
  // The centres of their cells, where the beams lie.
  std::vector<glm::vec2> cachedCells;

  // Every cell of its row (horizontal) or column (vertical), itself included.
  TileList Explode() override;
  // Its shards, a beam over every cell of the line that holds a piece, and the line's sound.
  void ShowExplosionFx(FxPool& pool) override;
};

class WrappedCandy : public Candy {
  LUMI_COMPONENT(WrappedCandy)
 public:
  // The 3 x 3 square around it, row by row; cells off the board as empty entries.
  TileList Explode() override;
  // Its shards, the shock ring and the blast's sound.
  void ShowExplosionFx(FxPool& pool) override;
};

class ColorBomb : public Tile {
  LUMI_COMPONENT(ColorBomb)
 public:
  // Only itself: colours are cleared by combinations and the colour-bomb booster.
  TileList Explode() override;
  void ShowExplosionFx(FxPool& pool) override;
  void UpdateGameState(GameState&) override {}
};

}  // namespace Palvenor::Game::Common
