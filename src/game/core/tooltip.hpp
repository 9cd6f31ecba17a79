#pragma once
// Tooltips: small panels a screen shows next to an element for three seconds, or until the player
// taps outside them. Only one is open in the whole game: opening one hides any other. The reward
// tooltip lists a season-pass step's prizes with their icons and amounts.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/model/game_configuration.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game {

class TooltipBase : public Engine::Component {
  LUMI_COMPONENT(TooltipBase)
 public:
  static constexpr double kShowSeconds = 3.0;
  // Draws above the screen around it.
  static constexpr const char* kSortingLayer = "UI";
  static constexpr int kSortingOrder = 1;

  using OpenTooltip = Engine::ReactiveProperty<Engine::Ref<Engine::GameObject>>;
  // The object of the tooltip opened last, shared by every tooltip of the world.
  static OpenTooltip& CurrentTooltip();

  Engine::Ref<Engine::GameObject> tooltipContent;

  // Shows the panel, hides every other tooltip, and hides this one 3 s later unless it is
  // destroyed first.
  Engine::Task<> ShowTooltip();
  // A tap outside the panel hides it at once.
  void ClickOutside();

 protected:
  void Start() override;

 private:
  void SetShown(bool shown);
  // The press still goes on to what lies under it, so tapping another cell opens its tooltip.
  void HideOnPressOutside(glm::vec2 pixel);
};

// Where a reward tooltip takes each prize's picture from: the season-pass cell that holds it.
class IRewardIconSource {
 public:
  virtual ~IRewardIconSource() = default;
  virtual std::string GetRewardSprite(Common::DailyBonusType type) = 0;
};

class TooltipReward : public TooltipBase {
  LUMI_COMPONENT(TooltipReward)
 public:
  static constexpr const char* kTemplate = "Ui/TooltipReward";

  std::vector<Engine::Ref<Engine::Image>> rewardTooltipIcons;
  std::vector<Engine::Ref<Engine::Text>> rewardTooltipText;

  // Fills one slot a prize, in order; slots beyond the prizes hide their icon, and prizes beyond
  // the slots are not shown.
  void SetInfo(const std::vector<Common::RewardItem>& rewards, IRewardIconSource& parent);
};

}  // namespace Palvenor::Game
