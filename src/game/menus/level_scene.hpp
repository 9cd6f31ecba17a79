#pragma once
// A level-map screen of its own: each time it becomes active it pays the daily gift when one is
// due, as the home screen does, keeping the two daily-gift keys itself; it opens the lucky wheel
// from its spin button and the settings from its gear, and it can bring its list of level
// buttons to the current level. The menu scene does not use it: the game's own map is the menu's
// second page.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/base_scene.hpp"
#include "game/menus/tutorials/rewarded_ad_tutorial.hpp"

namespace Palvenor::Game {

class LevelButton;

class LevelScene : public Core::BaseScene {
  LUMI_COMPONENT(LevelScene)
 public:
  static constexpr const char* kTemplate = "Scenes/LevelScene";
  static constexpr const char* kDailyBonusPopup = "Popups/DailyBonusPopup";
  static constexpr const char* kSpinWheelPopup = "Popups/SpinWheelPopup";
  static constexpr const char* kSettingsPopup = "Popups/SettingsPopup";
  static constexpr double kDailyBonusDelaySeconds = 0.5;
  static constexpr int kCycleDays = 7;
  // How far below the top of the view the current level comes to rest.
  static constexpr float kCurrentLevelOffset = 450;

  Engine::Ref<Engine::ScrollRect> scrollRect;
  // The scrolled content; the level buttons are among its descendants.
  Engine::Ref<Engine::GameObject> scrollView;
  Engine::Ref<Engine::GameObject> spinButton;
  std::string dateLastPlayedKey = "date_last_played";
  std::string dailyBonusDayKey = "daily_bonus_day";
  bool scrollInProgress = false;
  float magnitudeMinForLevelScroll = 0;
  std::function<void()> _onScrollViewPositionChanged;
  glm::vec2 lastUpdatedPosition{0, 0};
  // Its ShownInCurrentSession guards the check: set before a check, cleared by a check that
  // showed nothing, so it stays set once a rewarded-ad tutorial has been shown.
  Engine::Ref<Tutorials::RewardedAdTutorial> rewardedAdTutorial;

  Engine::Task<> UpdateState();
  Engine::Task<> CheckDailyBonusAsync();
  Engine::Task<> AwardDailyBonus(bool showRewardedAdTutorial);
  void OpenSettings();
  void OnSpinWheelButtonPressed() { OnSpinWheelButtonPressedHandler().Forget(); }
  Engine::Task<> OnSpinWheelButtonPressedHandler();
  void OnScrollViewPositionChanged(glm::vec2 position);
  Engine::Task<> ScrollToCurrentLevelAsync();
  void ScrollToCurrentLevel();
  Engine::Task<> StartFirstLevel();
  void SetOnScrollViewChangeCallback(std::function<void()> callback) {
    _onScrollViewPositionChanged = std::move(callback);
  }

 protected:
  void OnEnable() override;

 private:
  Engine::Task<> CheckRewardedAdTutorial();
  // The tutorial's guard, or the screen's own when it has no tutorial.
  bool& ShownInCurrentSession();
  LevelButton* FindLevelButton(int level, bool orLast) const;

  bool activatedOnce_ = false;
  bool shownWithoutTutorial_ = false;
};

void RegisterLevelSceneTemplate(Engine::World& world);

}  // namespace Palvenor::Game
