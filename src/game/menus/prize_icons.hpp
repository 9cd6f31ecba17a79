#pragma once
// The prize pictures of the bonus-rush and season-pass screens: the chest of a step with several
// prizes and one picture for each kind of single prize.

#include <string>

#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Popups {

// The coin kinds are Coins1 to Coins6.
inline bool IsCoins(Common::DailyBonusType type) {
  return type >= Common::DailyBonusType::Coins1 && type <= Common::DailyBonusType::Coins6;
}

class PrizeIcons {
 public:
  std::string chestIcon;
  std::string coinsIcon;
  std::string lollipopIcon;
  std::string bombIcon;
  std::string colorBombIcon;
  std::string crossIcon;
  std::string lineBonusIcon;
  std::string bombBonusIcon;

  // The screens' common pictures, set by their templates.
  void UseStandardPrizeIcons() {
    chestIcon = "Ui/Chest";
    coinsIcon = "Ui/PrizeCoins";
    lollipopIcon = "Ui/PrizeWand";
    bombIcon = "Ui/PrizeBomb";
    colorBombIcon = "Ui/PrizeColorBomb";
    crossIcon = "Ui/PrizeCross";
    lineBonusIcon = "Game/BlueHorizontalStriped";
    bombBonusIcon = "Game/OrangeWrapped";
  }

  // The picture of a single prize: the coins' for every coin kind, and otherwise for a kind
  // without a picture of its own.
  std::string PrizeIcon(Common::DailyBonusType type, const std::string& otherwise) const {
    using Common::DailyBonusType;
    if (IsCoins(type)) return coinsIcon;
    switch (type) {
      case DailyBonusType::Lollipop:
        return lollipopIcon;
      case DailyBonusType::Bomb:
        return bombIcon;
      case DailyBonusType::ColorBomb:
        return colorBombIcon;
      case DailyBonusType::Cross:
        return crossIcon;
      case DailyBonusType::LineBonus:
        return lineBonusIcon;
      case DailyBonusType::BombBonus:
        return bombBonusIcon;
      default:
        return otherwise;
    }
  }
};

}  // namespace Palvenor::Game::Popups
