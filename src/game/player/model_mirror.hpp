#pragma once
// The game-model enumerations that the player services read: prize kinds, boosters and what a
// player spends. Their numbers are stored and reported, so they must never change. When the
// game model's own header arrives, this file includes it instead.

#include <cstdint>

namespace Palvenor::Game::Common {

enum class DailyBonusType : int {
  Coins1 = 0,
  Coins2 = 1,
  Coins3 = 2,
  Coins4 = 3,
  Coins5 = 4,
  Coins6 = 5,
  Lives = 6,
  Lollipop = 7,
  Bomb = 8,
  Switch = 9,
  ColorBomb = 10,
  // 11 to 24 are reserved.
  Cross = 25,
  LineBonus = 26,
  BombBonus = 27,
  ColorBombBonus = 28,
};

enum class BoosterType : int { Lollipop = 0, Bomb = 1, Switch = 2, ColorBomb = 3, Cross = 4 };

enum class SinkResourceType : int {
  BoosterBundle = 0,
  ExtraMoves = 1,
  Lollipop = 2,
  Bomb = 3,
  Switch = 4,
  ColorBomb = 5,
  ExtraAdMoves = 6,
  Cross = 7,
  BonusBundle = 8,
  LineBonus = 9,
  BombBonus = 10,
};

}  // namespace Palvenor::Game::Common
