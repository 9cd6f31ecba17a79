#pragma once
// The lucky wheel: eight coloured segments, each with a prize of the configuration. The first
// spin of a calendar day is free, and every further spin that day costs more coins than the
// last. A spin picks a segment at random and turns the wheel until it stops on it; the wheel
// then closes and pays the segment's prize through the reward popup. It cannot be closed while
// it turns.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/popup.hpp"
#include "game/model/game_configuration.hpp"

namespace Palvenor::Game::Popups {

class SpinWheelPopup;

// One segment: its prize's picture and amount.
class SpinWheelWidget : public Engine::Component {
  LUMI_COMPONENT(SpinWheelWidget)
 public:
  // Prize pictures by the number of the prize kind.
  std::vector<std::string> itemSprites;
  Engine::Ref<Engine::Image> itemImage;
  Engine::Ref<Engine::Text> amountText;

  void SetInfo(Common::DailyBonusType type, int amount);
};

// On the turning wheel: hears the end of each spin animation.
class SpinWheel : public Engine::Component {
  LUMI_COMPONENT(SpinWheel)
 public:
  static constexpr const char* kFinishedEvent = "SpinFinished";
  Engine::Ref<SpinWheelPopup> popup;
  void OnSpinWheelAnimationFinished();
  // The wheel has come to rest: a chime, and the segment it pays bounces under the pointer.
  void OnSpinWheelStopped();
};

class SpinWheelPopup : public Core::Popup {
  LUMI_COMPONENT(SpinWheelPopup)
 public:
  static constexpr const char* kTemplate = "Popups/SpinWheelPopup";
  static constexpr const char* kRewardTemplate = "Popups/RewardPopup";
  static constexpr std::string_view kAnalyticsContext = "SpinWheel";
  static constexpr int kSegments = 8;
  // The animator's trigger of each segment, 0 to 7.
  static constexpr std::array<const char*, kSegments> kSegmentTriggers = {
      "BlueDark", "Green", "Yellow", "Orange", "Pink", "Red", "Purple", "BlueLight"};
  static constexpr const char* kSpinSound = "SpinWheelTurn";
  static constexpr const char* kStopSound = "SpinWheelStop";
  static constexpr const char* kRefusedSound = "Error";

  Engine::Ref<Engine::Animator> wheelAnimator;
  Engine::Ref<Engine::Image> coinImage;
  Engine::Ref<Engine::Text> costText;
  Engine::Ref<SpinWheelWidget> blueDarkItem;
  Engine::Ref<SpinWheelWidget> greenItem;
  Engine::Ref<SpinWheelWidget> yellowItem;
  Engine::Ref<SpinWheelWidget> orangeItem;
  Engine::Ref<SpinWheelWidget> pinkItem;
  Engine::Ref<SpinWheelWidget> redItem;
  Engine::Ref<SpinWheelWidget> purpleItem;
  Engine::Ref<SpinWheelWidget> blueLightItem;
  // The spin button's caption: free, or the word beside the cost.
  Engine::Ref<Engine::Text> spinText;
  // Greyed while the wheel turns, when a press does nothing.
  Engine::Ref<Core::AnimatedButton> spinButton;
  // Hidden while the wheel turns, so the wheel cannot be closed then.
  Engine::Ref<Engine::GameObject> closeButton;

  std::string dateLastSpinKey = "date_last_spin";
  std::string numSpinsKey = "num_spins";
  std::vector<Common::RewardItem> spinWheelItems;
  bool isSpinning = false;
  int selectedItem = 0;
  bool isFreeSpin = false;
  int spinCost = 0;

  void SetInfo(std::vector<Common::RewardItem> items, int cost);
  void OnSpinButtonPressed();
  void OnSpinWheelAnimationFinished();
  void OnCloseButtonPressed();
  void SetFreeSpin();
  void SetSpinCost();
  Engine::Task<> AwardPrize();

  std::array<Engine::Ref<SpinWheelWidget>, kSegments> Segments() const;

 protected:
  void Start() override;
};

// A single prize with a burst of coins; the wheel pays through the reward popup instead, so no
// flow of the game opens this one.
class SpinWheelPrizePopup : public Core::Popup {
  LUMI_COMPONENT(SpinWheelPrizePopup)
 public:
  static constexpr const char* kTemplate = "Popups/SpinWheelPrizePopup";

  std::vector<std::string> sprites;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::UiParticles> coinParticles;
  Engine::Ref<Engine::Text> text;

  void SetInfo(const Common::RewardItem& item, std::string_view rewardContext);
  void SetReward(Common::DailyBonusType rewardType, int amount, std::string_view rewardContext);
  void SetCoins(Common::DailyBonusType rewardType, int amount, std::string_view rewardContext);
  // Coins and the kinds numbered above the colour bomb burst; lives and the boosters do not.
  void PlayParticles(Common::DailyBonusType rewardType);
  void OnButtonPressed() { Close(); }
};

void RegisterSpinWheelTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Popups
