#pragma once
// The season-pass screen: one row a step, each with its garden and crown prizes, under a bar of
// the stars inside the current step, the number of steps cleared and the time left in the
// season. It opens on the row that wants the player's attention, replays the stars won since it
// was last seen, opens the help popup from its bar, and hosts the guided tour of the season
// pass's tutorial.

#include <string_view>
#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/menus/season_pass/season_pass_rows.hpp"

namespace Palvenor::Game::Popups {

class SeasonPassPopup : public Core::Popup {
  LUMI_COMPONENT(SeasonPassPopup)
 public:
  static constexpr const char* kTemplate = "Popups/SeasonPassPopup";
  static constexpr const char* kHelpPopup = "Popups/SeasonPassHelpPopup";
  static constexpr std::string_view LastSeenProgressKey = "SeasonPass_SeenProgress";
  // From the click on the first garden prize until its reward popup must be open.
  static constexpr int kClaimFrames = 30;
  // Where a row stands after scrolling: this far below the top of the view.
  static constexpr float kRowOffset = 450;
  // What the tour lifts draws just above its cover.
  static constexpr int kTourOrder = 1;
  static constexpr double kFirstPauseSeconds = 1;
  static constexpr double kSecondsPerStar = 0.2;
  static constexpr double kLongestBarSeconds = 1.5;
  static constexpr double kMaskSeconds = 0.8;

  Engine::Ref<SeasonPassLevelPanel> levelTemplate;
  Engine::Ref<Engine::Text> levelNumber;
  Engine::Ref<Engine::Slider> progressSlider;
  Engine::Ref<Engine::Button> progressSliderButton;
  Engine::Ref<Engine::Text> currentProgressLabel;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::GameObject> scrollView;
  Engine::Ref<Engine::GameObject> tutorialStep2;
  Engine::Ref<Engine::GameObject> tutorialStep3;
  Engine::Ref<Engine::GameObject> tutorialStep4;
  Engine::Ref<Engine::GameObject> tutorialStep3Arrow;
  Engine::Ref<Engine::Text> timerText;

  void UpdateTimer();
  void ScrollToCurrentLevel(Engine::GameObject& row);
  Engine::Task<> AnimateProgress();
  Engine::GameObject* GetFirstFreeRewardButton() const;
  Engine::GameObject* GetFirstPassRewardButton() const;
  void OnCloseButtonPressed() { Close(); }
  void OnHelpButtonPressed() { ShowHelpPopup().Forget(); }
  Engine::Task<> ShowHelpPopup();
  // The guided tour: the first garden prize, the bar and its help, then the first crown prize.
  // Ends at once when the first garden prize cannot be claimed, and when its claim opens no
  // reward popup; only a tour that reached its end marks the tutorial completed. The list holds
  // still for the whole tour, so that the prizes it points at stay where they were shown.
  Engine::Task<> RunTutorial();

  const std::vector<Engine::Ref<SeasonPassLevelPanel>>& Levels() const { return _levels; }

 protected:
  void Start() override;
  void Update() override { UpdateTimer(); }

 private:
  void Build();
  void SetBarValue(float value);
  void SetBarMax(float value);
  void SetProgressLabel(int value, int need);
  void SetLevelNumber(int value);
  // Moves the bar from one value to another, its label following; completes when it has.
  Engine::Task<> TweenBar(float from, float to);
  Engine::Task<> FillMask(Engine::Ref<Engine::Image> mask);
  SeasonPassLevelPanel* Row(int k) const;
  int StarsOf(int k) const;
  int StarsBefore(int k) const;

  std::vector<Engine::Ref<SeasonPassLevelPanel>> _levels;
};

void RegisterSeasonPassTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Popups
