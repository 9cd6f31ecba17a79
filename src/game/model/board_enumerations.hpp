#pragma once
// The board's enumerations: colours, the level file's candy and special-candy kinds, cell
// elements, blocks, collectables and the shapes and limits of play. Their numbers are what level
// files, the configuration and stored data carry; their names come from the enumerations
// themselves (EnumName), and the level compiler reads this file for the same names.

namespace Palvenor::Game::Common {

// A piece's colour. Every per-colour list of the game is indexed in this order.
enum class CandyColor : int { Blue = 0, Green = 1, Orange = 2, Purple = 3, Red = 4, Yellow = 5 };

// A level file's plain candy; 0 to 5 are the CandyColor of the same number.
enum class CandyType : int {
  BlueCandy = 0,
  GreenCandy = 1,
  OrangeCandy = 2,
  PurpleCandy = 3,
  RedCandy = 4,
  YellowCandy = 5,
  RandomCandy = 6,
};

// A level file's special candy. The colour of 0 to 17 is the number modulo 6 read as CandyColor;
// the number divided by 6 gives the form: horizontal stripes, vertical stripes, wrapped.
enum class SpecialCandyType : int {
  BlueCandyHorizontalStriped = 0,
  GreenCandyHorizontalStriped = 1,
  OrangeCandyHorizontalStriped = 2,
  PurpleCandyHorizontalStriped = 3,
  RedCandyHorizontalStriped = 4,
  YellowCandyHorizontalStriped = 5,
  BlueCandyVerticalStriped = 6,
  GreenCandyVerticalStriped = 7,
  OrangeCandyVerticalStriped = 8,
  PurpleCandyVerticalStriped = 9,
  RedCandyVerticalStriped = 10,
  YellowCandyVerticalStriped = 11,
  BlueCandyWrapped = 12,
  GreenCandyWrapped = 13,
  OrangeCandyWrapped = 14,
  PurpleCandyWrapped = 15,
  RedCandyWrapped = 16,
  YellowCandyWrapped = 17,
  ColorBomb = 18,
};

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

// Blocks. The families are not in one order: the collection boxes (18 to 23) run Red, Green,
// Yellow, Blue, Orange, Purple and the colour boxes (34 to 45) Red, Blue, Green, Yellow, Purple,
// Orange, and MultilayerBlock8 (63) stands apart from the rest of its family (52 to 58). Files
// carry these numbers, so the gaps in the order stay.
enum class SpecialBlockType : int {
  Marshmallow = 0,
  Chocolate = 1,
  Unbreakable = 2,
  Marshmallow2 = 3,
  Marshmallow3 = 4,
  Marshmallow4 = 5,
  WaterLily = 6,
  WaterLilyActive = 7,
  Lamp = 8,
  LampActive = 9,
  LampActive2 = 10,
  ItemsGenerator = 11,
  GemGenerator = 12,
  Honeycomb4 = 13,
  Honeycomb3 = 14,
  Honeycomb2 = 15,
  Honeycomb = 16,
  Honeycomb2Alt = 17,
  UnbreakableCollectionRed = 18,
  UnbreakableCollectionGreen = 19,
  UnbreakableCollectionYellow = 20,
  UnbreakableCollectionBlue = 21,
  UnbreakableCollectionOrange = 22,
  UnbreakableCollectionPurple = 23,
  BigBombBox = 24,
  BonusGenerator = 25,
  BonusGeneratorActivated = 26,
  BonusGeneratorActivated2 = 27,
  BonusBombGenerator = 28,
  BonusBombGeneratorActivated = 29,
  BonusBombGeneratorActivated2 = 30,
  BonusDoubleGenerator = 31,
  BonusDoubleGeneratorActivated = 32,
  BonusDoubleGeneratorActivated2 = 33,
  ColorBoxRed = 34,
  ColorBoxRed2 = 35,
  ColorBoxBlue = 36,
  ColorBoxBlue2 = 37,
  ColorBoxGreen = 38,
  ColorBoxGreen2 = 39,
  ColorBoxYellow = 40,
  ColorBoxYellow2 = 41,
  ColorBoxPurple = 42,
  ColorBoxPurple2 = 43,
  ColorBoxOrange = 44,
  ColorBoxOrange2 = 45,
  ColorBoxAllColors = 46,
  KeyPath = 47,
  KeyPathKey = 48,
  ConnectedObs = 49,
  ConnectedObsActive = 50,
  SyrupGenerator = 51,
  MultilayerBlock = 52,
  MultilayerBlock2 = 53,
  MultilayerBlock3 = 54,
  MultilayerBlock4 = 55,
  MultilayerBlock5 = 56,
  MultilayerBlock6 = 57,
  MultilayerBlock7 = 58,
  RainbowTileGenerator = 59,
  RainbowTileGeneratorActive = 60,
  RainbowTileGeneratorActive2 = 61,
  RainbowTileGeneratorDisable = 62,
  MultilayerBlock8 = 63,
  NMCollectableGenerator = 64,
  LampGenerator = 65,
  ColorGenerator = 66,
  ColorGeneratorActive = 67,
  ColorGeneratorActive2 = 68,
  ColorGeneratorDisable = 69,
  LinkedObs = 70,
  LinkedObsLayer2 = 71,
  LinkedObsLayer3 = 72,
  LinkedObsLayer4 = 73,
  LinkedObsLayer5 = 74,
  LayeredObstacle = 75,
  LayeredObstacle2 = 76,
  LayeredObstacle3 = 77,
  LayeredObstacle4 = 78,
  LayeredObstacle5 = 79,
  LayeredObstacle6 = 80,
  MultiColorBox = 81,
};

// Collectables. In each layered family the highest number is the full item (Layer3), and a hit
// peels it towards Layer1.
enum class CollectableType : int {
  Cherry = 0,
  Watermelon = 1,
  Ball = 2,
  MultilayerCollectableLayer1 = 3,
  MultilayerCollectableLayer2 = 4,
  MultilayerCollectableLayer3 = 5,
  MultilayerCollectableWithDropLayer1 = 6,
  MultilayerCollectableWithDropLayer2 = 7,
  MultilayerCollectableWithDropLayer3 = 8,
  MovableWaterlilly = 9,
  MovableWaterlillyActive = 10,
  NewMultilayerCollectableLayer1 = 11,
  NewMultilayerCollectableLayer2 = 12,
  NewMultilayerCollectableLayer3 = 13,
  MovableRainbowTileGeneratorLayer1 = 14,
  MovableRainbowTileGeneratorLayer2 = 15,
  MovableRainbowTileGeneratorLayer3 = 16,
  ColorfulDropNeutral = 17,
  ColorfulDropRed = 18,
  ColorfulDropBlue = 19,
  ColorfulDropGreen = 20,
  ColorfulDropOrange = 21,
  ColorfulDropPurple = 22,
  ColorfulDropYellow = 23,
};

// The direction of a striped candy's stripes.
enum class StripeDirection : int { Horizontal = 0, Vertical = 1 };

// The shape of a detected match.
enum class MatchType : int { Horizontal = 0, Vertical = 1, TShaped = 2, LShaped = 3 };

// Only a Moves level spends a move per swap and can run out; a Time level shows its limit as a
// number and never counts down.
enum class LimitType : int { Moves = 0, Time = 1 };

// The special piece that a won level's remaining moves become.
enum class AwardedSpecialCandyType : int { Striped = 0, Wrapped = 1 };

// The kind of a cleared piece, as a score override names it.
enum class TileScoreType : int {
  NormalCandy = 0,
  SpecialCandy = 1,
  SpecialBlock = 2,
  Collectable = 3,
};

// The direction of the player's last swap; a line of four made by it gives a striped candy of the
// same direction.
enum class SwapDirection : int { Horizontal = 0, Vertical = 1 };

}  // namespace Palvenor::Game::Common
