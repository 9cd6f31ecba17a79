#pragma once
// The shared enumerations of the meta-game: prize kinds, in-level boosters, pre-level bonuses and
// what the player spends. Their numbers are stored and written in data files; their names come
// from the enumerations themselves (EnumName).

namespace Palvenor::Game::Common {

// The kind of every prize in the configuration. The six coin kinds differ only in their icon and
// in the currency name reported to analytics; 11 to 24 are reserved and granted as coins.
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
  Cross = 25,
  LineBonus = 26,
  BombBonus = 27,
  ColorBombBonus = 28,
};
inline constexpr int kFirstReservedPrizeKind = 11;
inline constexpr int kLastReservedPrizeKind = 24;

// In-level boosters; the number is part of the stored key "num_boosters_{0}".
enum class BoosterType : int { Lollipop = 0, Bomb = 1, Switch = 2, ColorBomb = 3, Cross = 4 };

// Pre-level bonuses; the number is part of the stored key "num_bonuses_{0}".
enum class BonusType : int { Line = 0, Bomb = 1, ColorBomb = 2 };
inline constexpr int kBonusTypeCount = 3;

// What the player spends, as reported to analytics: coins on bundles or extra moves, a watched ad
// for extra moves, or one booster or pre-level bonus used.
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
