#pragma once
// The warning that the leave and out-of-moves popups both show when leaving would end a win
// streak or drop the level's bonus-rush points: the streak's reward picture, the points at stake,
// a sentence naming what would be lost, and the panel that pops in with them.

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Palvenor::Game::Popups {

class LoseEventsWarning {
 public:
  static constexpr double kWarningPopSeconds = 1.4;

  Engine::Ref<Engine::GameObject> warningLoseEventsProgressPanel;
  // The reward picture of each win-streak step, the first step's first.
  std::vector<std::string> winStreakRewardIcons;
  Engine::Ref<Engine::Image> winStreakIcon;
  Engine::Ref<Engine::Image> bonusRushIcon;
  Engine::Ref<Engine::Text> earnedBonusRushText;
  Engine::Ref<Engine::Text> warningLoseEventsText;

 protected:
  // Fills the warning for a streak at streakStep (none at 0) and the rush points, and pops the
  // panel in; the pop ends with the owner.
  void ShowLoseEventsWarning(Engine::Component& owner, int streakStep, bool rush, int rushPoints);
};

}  // namespace Palvenor::Game::Popups
