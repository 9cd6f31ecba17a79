#pragma once
// The picture of every prize kind the daily gift and the wheel can show, by the kind's number:
// each coin tier its own pile, lives a heart, the boosters and bonuses as they look in play. The
// numbers the game keeps free show the smallest pile.

#include <string>
#include <vector>

#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Popups {

inline std::vector<std::string> PrizePictures() {
  using enum Common::DailyBonusType;
  std::vector<std::string> pictures(static_cast<std::size_t>(ColorBombBonus) + 1, "Daily/Coins1");
  auto set = [&](Common::DailyBonusType kind, const char* sprite) {
    pictures[static_cast<std::size_t>(kind)] = sprite;
  };
  set(Coins2, "Daily/Coins2");
  set(Coins3, "Daily/Coins3");
  set(Coins4, "Daily/Coins4");
  set(Coins5, "Daily/Coins5");
  set(Coins6, "Daily/Coins6");
  set(Lives, "Daily/Lives");
  set(Lollipop, "Ui/PrizeWand");
  set(Bomb, "Ui/PrizeBomb");
  set(Switch, "Daily/Switch");
  set(ColorBomb, "Ui/PrizeColorBomb");
  set(Cross, "Ui/PrizeCross");
  set(LineBonus, "Game/BlueHorizontalStriped");
  set(BombBonus, "Game/OrangeWrapped");
  set(ColorBombBonus, "Game/ColorBomb");
  return pictures;
}

}  // namespace Palvenor::Game::Popups
