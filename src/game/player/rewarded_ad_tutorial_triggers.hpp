#pragma once
// When the rewarded-ad tutorial is due: the early-game turn while the next level lies inside the
// configured band, and the no-booster turn once a Bomb, Lollipop or ColorBomb has run out. Each
// fires once for good, and only while a rewarded ad is left today. The home screen's tutorial
// runs them; the win popup asks the first to know whether the home screen has news.

#include <string_view>

#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Common::RewardedAdTutorialTriggers {

inline constexpr std::string_view kOnStartAfterKey = "RewardedAdTutorial_on_start_after";
inline constexpr std::string_view kHasNotBoosterKey = "RewardedAdTutorial_has_not_booster";

bool EarlyGameDue();
bool NoBoosterDue();
// The stored count of that booster is 0 or less.
bool HasNotBooster(BoosterType boosterType);

}  // namespace Palvenor::Game::Common::RewardedAdTutorialTriggers
