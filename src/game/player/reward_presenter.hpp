#pragma once
// How the meta models hand prizes to the player. The reward popup implements it: the models know
// what is won, not how it is shown.

#include <utility>
#include <vector>

#include "engine/task/task.hpp"
#include "game/model/reward_popup_item.hpp"

namespace Palvenor::Game {

// The popup's heading: the template's own, or the bonus rush's rewards title in the player's
// language.
enum class RewardTitle { Template, BonusRush };

class IRewardPresenter {
 public:
  virtual ~IRewardPresenter() = default;
  // Grants every line at once.
  virtual void Grant(const std::vector<Popups::RewardPopupItem>& lines) = 0;
  // Shows lines granted already and completes when the player has closed the popup.
  virtual Engine::Task<> Show(std::vector<Popups::RewardPopupItem> lines, RewardTitle title) = 0;

  // Grants every line before the returned task first waits, so that what a caller stores in the
  // same frame is saved together with the prizes; then shows them.
  Engine::Task<> Present(std::vector<Popups::RewardPopupItem> lines, RewardTitle title) {
    Grant(lines);
    return Show(std::move(lines), title);
  }
};

}  // namespace Palvenor::Game
