#pragma once
// The board's enumerations that the configuration already needs: cell elements and the kinds of
// cleared piece that a score override names. Their numbers are what level files and the
// configuration carry.

namespace Palvenor::Game::Common {

// The element that lies under or over a cell's piece. Ice2, Syrup2 and RainbowTile2 are the
// two-layer forms; the two transporters are conveyor cells.
enum class ElementType : int {
  None = 0,
  Honey = 1,
  Ice = 2,
  Syrup1 = 3,
  Syrup2 = 4,
  Ice2 = 5,
  PoisonedIce = 6,
  TransporterClockwise = 7,
  TransporterAnticlockwise = 8,
  RainbowTile1 = 9,
  RainbowTile2 = 10,
};

// The kind of a cleared piece, as a score override names it.
enum class TileScoreType : int {
  NormalCandy = 0,
  SpecialCandy = 1,
  SpecialBlock = 2,
  Collectable = 3
};

}  // namespace Palvenor::Game::Common
