#pragma once
// The cells of a level file: each cell's element (ice, syrup, a conveyor, ...) plus what the
// board places on it when the level starts. A cell entry of the file names its class in "$type";
// one without it is a plain LevelTile, which has only an element.

#include "engine/core/json.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

// A cell that gives no piece; every subclass has the element too.
struct LevelTile {
  virtual ~LevelTile() = default;
  ElementType elementType = ElementType::None;
};
LUMI_JSON_DECLARE(LevelTile);

// A plain candy; RandomCandy is drawn from the level's colours so that it completes no line.
struct CandyTile : LevelTile {
  CandyType type = CandyType::BlueCandy;
};
LUMI_JSON_DECLARE(CandyTile);

// A striped candy, a wrapped candy or a colour bomb.
struct SpecialCandyTile : LevelTile {
  SpecialCandyType type = SpecialCandyType::BlueCandyHorizontalStriped;
};
LUMI_JSON_DECLARE(SpecialCandyTile);

// A block of that kind; four cells of a 2x2 kind in a square make one 2x2 block.
struct SpecialBlockTile : LevelTile {
  SpecialBlockType type = SpecialBlockType::Marshmallow;
};
LUMI_JSON_DECLARE(SpecialBlockTile);

struct CollectableTile : LevelTile {
  CollectableType type = CollectableType::Cherry;
};
LUMI_JSON_DECLARE(CollectableTile);

// A countdown bomb gem of that colour; RandomCandy picks the colour as for a random candy.
struct BombGemTile : LevelTile {
  CandyType type = CandyType::BlueCandy;
};
LUMI_JSON_DECLARE(BombGemTile);

// A cell where the scarab mechanic lets scarabs in; the board places nothing there at the start
// and never reads the colour.
struct ScarabTile : LevelTile {
  CandyType type = CandyType::BlueCandy;
};
LUMI_JSON_DECLARE(ScarabTile);

// Not part of the board: no background, never a piece.
struct HoleTile : LevelTile {};
LUMI_JSON_DECLARE(HoleTile);

// A board cell with no piece given; also what a null entry of the file becomes at level reset.
struct EmptyTile : LevelTile {};
LUMI_JSON_DECLARE(EmptyTile);

// One cell coordinate: x to the right, y downwards, row 0 at the top.
struct TileDef {
  int x = 0;
  int y = 0;
  bool operator==(const TileDef&) const = default;
};

// The colour of a plain candy of the file; RandomCandy has none.
constexpr bool HasColor(CandyType type) {
  return type != CandyType::RandomCandy;
}
constexpr CandyColor ColorOf(CandyType type) {
  return static_cast<CandyColor>(type);
}

// Special candies 0 to 17 come in six colours a form: horizontal stripes, vertical stripes,
// wrapped.
inline constexpr int kColorsPerSpecialForm = 6;
constexpr CandyColor ColorOf(SpecialCandyType type) {
  return static_cast<CandyColor>(static_cast<int>(type) % kColorsPerSpecialForm);
}

}  // namespace Palvenor::Game::Common
