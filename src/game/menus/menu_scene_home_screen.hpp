#pragma once
// The home screen of the menu scene, where the player lands after boot and after every level.
// Each time it becomes active it takes the next level to play from the store, refreshes its
// widgets and runs the start-up sequence of the meta features, each step awaited before the
// next: the daily bonus with the rewarded-ad tutorial, the bonus rush's introduction and payout,
// the season-pass tutorial and the season's end. One run goes on at a time, and a run waits
// while the home screen is hidden, so no popup of it opens over level play and no prize is paid
// twice. It starts the next level from its play button or, for a brand-new player, straight
// from the boot.
//
// Every visit pays the bonus-rush points that the level before it earned, exactly once: once
// they have flown onto the scale, or at once when the player leaves before, since the next level
// won replaces the points. Paying commits them and grants the prizes of the steps they complete
// in one frame; the reward popup then shows what was paid, once the home screen is seen again. A
// visit that comes while a run goes on is served by that run, which goes round again for it.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/transient.hpp"
#include "game/core/base_scene.hpp"
#include "game/menus/tutorials/rewarded_ad_tutorial.hpp"
#include "game/menus/tutorials/season_pass_tutorial.hpp"
#include "game/model/game_configuration.hpp"

namespace Palvenor::Game {

class MenuSceneHomeScreen : public Engine::Component {
  LUMI_COMPONENT(MenuSceneHomeScreen)
 public:
  static constexpr const char* kStartLevelPopup = "Popups/StartLevelPopup";
  static constexpr const char* kSettingsPopup = "Popups/SettingsPopup";
  static constexpr const char* kDailyBonusPopup = "Popups/DailyBonusPopup";
  static constexpr const char* kBonusRushPopup = "Popups/BonusRushPopup";
  static constexpr const char* kBonusRushRewardsPopup = "Popups/BonusRushRewardsPopup";
  static constexpr const char* kSeasonPassPopup = "Popups/SeasonPassPopup";
  static constexpr const char* kSpinWheelPopup = "Popups/SpinWheelPopup";
  static constexpr double kDailyBonusDelaySeconds = 0.5;
  static constexpr double kBonusRushDelaySeconds = 0.65;
  // Room above the side buttons for the bonus-rush panel while a rush runs.
  static constexpr float kButtonsTopPaddingWithRush = 80;

  Engine::Ref<Engine::GameObject> bonusRushPanel;
  Engine::Ref<Engine::VerticalLayoutGroup> leftButtonsGroup;
  Engine::Ref<Engine::VerticalLayoutGroup> rightButtonsGroup;
  // The menu scene; every popup of the home screen opens on it.
  Engine::Ref<Core::BaseScene> scene;
  Engine::Ref<Engine::Text> nextLevelText;
  // Locked while the rewarded-ad tutorial runs.
  Engine::Ref<Engine::ScrollRect> mainMenuScrollRect;
  Engine::Ref<Engine::GameObject> seasonPassButton;
  // The tours of the season pass and of the rewarded ads; without them the sequence skips them.
  Engine::Ref<Tutorials::SeasonPassTutorial> seasonPassTutorial;
  Engine::Ref<Tutorials::RewardedAdTutorial> rewardedAdTutorial;
  // The side button of the spin wheel, shown only once its popup exists.
  Engine::Ref<Engine::GameObject> spinWheelButton;
  // The bonus-rush panel's bar and count, filled while a rush runs.
  Engine::Ref<Engine::Image> bonusRushFill;
  Engine::Ref<Engine::Text> bonusRushCount;

  // The start-up sequence; a second call while a run goes on only refreshes the widgets.
  Engine::Task<> UpdateState();
  // Starts the next level: at once with autoStart, else through the pre-level popup.
  Engine::Task<> StartNextLevelAsync(bool autoStart);
  void StartNextLevel() { StartNextLevelAsync(false).Forget(); }
  void OpenSettings();
  void OnBonusRushPanelTap() { OpenBonusRushRewardsPopupAsync().Forget(); }
  Engine::Task<> OpenBonusRushRewardsPopupAsync();
  void OnSeasonPassButtonPressed();
  void OnSpinWheelButtonPressed();

  void UpdateSeasonPassButton();
  void UpdateBonusRushState();
  void UpdateNextLevel();
  Engine::Task<> CheckDailyBonusAsync();
  Engine::Task<> AwardDailyBonus(bool showRewardedAdTutorial);
  Engine::Task<> HandleBonusRush();

  bool IsSequenceRunning() const { return *sequenceRunning_; }
  // Set once a rewarded-ad tutorial was shown in this run of the app, or while its check runs.
  bool RewardedAdTutorialShownInCurrentSession() const { return *adTutorialShown_; }

 protected:
  void OnEnable() override { UpdateState().Forget(); }
  void OnDisable() override;

 private:
  // Where the scale stood when the points were paid, for its animation.
  struct RushPayout {
    int earned = 0;
    int step = 0;
    int progress = 0;
  };
  void RefreshWidgets();
  Engine::Task<> RunSequence();
  bool IsShown() const;
  Engine::Task<> WaitUntilShown();
  Engine::Task<> CheckRewardedAdTutorial();
  bool HasPopup(const char* popupName) const;
  Engine::Task<> OpenAndAwait(std::string popupName);
  Engine::Task<> OpenDailyBonusAsync(int day);
  Engine::Task<> OpenSpinWheelAsync();
  void OpenWithoutWaiting(const char* popupName);
  static bool HasRushPoints();
  std::optional<RushPayout> DueRushPoints() const;
  void PayRushPoints();
  Engine::Task<> AnimateRushPayout(RushPayout payout);

  Engine::Transient<bool> sequenceRunning_;
  // A visit's rush points are due from its start until paid.
  Engine::Transient<bool> rushPointsDue_;
  // Prizes paid and not shown yet.
  Engine::Transient<std::vector<Common::RewardItem>> rushPrizesToShow_;
  Engine::Transient<bool> adTutorialShown_;
};

}  // namespace Palvenor::Game
