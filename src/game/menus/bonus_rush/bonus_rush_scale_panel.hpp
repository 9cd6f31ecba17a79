#pragma once
// The bonus rush's progress scale: the step being filled with its prize, the points inside it
// and the time left until the rush ends. It holds no state of its own and shows the rush's
// model; the home screen, the two rush popups and the after-win popup carry one, and the home
// screen and the after-win popup drive its animations while points land on it.

#include <chrono>
#include <optional>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/transient.hpp"
#include "game/core/translated_text.hpp"
#include "game/menus/prize_icons.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game {

// Its prize pictures' chest stands for a step with several prizes.
class BonusRushScalePanel : public Engine::Component, public Popups::PrizeIcons {
  LUMI_COMPONENT(BonusRushScalePanel)
 public:
  static constexpr double kScaleSeconds = 1;
  static constexpr double kFlySeconds = 0.85;
  static constexpr const char* kPopTrigger = "Pop";
  static constexpr const char* kFlySound = "RushFly";
  static constexpr const char* kLandSound = "RushLand";

  Engine::Ref<Engine::Image> rewardIcon;
  Engine::Ref<Engine::Slider> progressSlider;
  Engine::Ref<Engine::Text> progressText;
  // The coin badge and the round badge of every other prize.
  Engine::Ref<Engine::GameObject> rewardAmountBack;
  Engine::Ref<Engine::GameObject> roundRewardAmountBack;
  Engine::Ref<Engine::Text> rewardAmountText;
  Engine::Ref<Engine::Text> roundRewardAmountText;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::GameObject> getBonusesParticles;
  // The flying marker of earned points, and where it lands.
  Engine::Ref<Engine::GameObject> getBonusesIcon;
  Engine::Ref<Engine::Text> earnedAmountText;
  Engine::Ref<Engine::GameObject> targetIcon;

  void SetupPanel();
  void SetupRewardSprite(int step);
  std::string GetRewardSprite(Common::DailyBonusType type) const;
  void UpdateSliderValues(int requiredAmount, int value, int step);
  Engine::Task<> ShowAnimatedScale(int startProgress, int earnedProgress);
  // The marker carries the points earned; it sets off from where the template put it each time.
  Engine::Task<> AnimateFlyBonusesToScalePanel(int earnedProgress);

  // The time-left label: days and hours while more than a day is left, else hours:minutes; a
  // time already past reads as none left.
  static std::string RemainingText(std::chrono::seconds remaining, SystemLanguage language);

 protected:
  void Awake() override { SetUpdating(true); }
  void Update() override;

 private:
  void ShowProgress(float value, int requiredAmount);

  // Where the marker rests before its first flight.
  Engine::Transient<std::optional<glm::vec2>> markerRest_;
};

}  // namespace Palvenor::Game
