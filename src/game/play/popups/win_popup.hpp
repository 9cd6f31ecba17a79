#pragma once
// The popup of a won level: the level, up to three stars that pop in one after another, the
// score, the goals ticked, how far the player is from the next level chest, and while a season
// runs the stars of this win flying into the season-pass bar. Next pays the chest of a newly won
// level, may ask for a rating and goes on to the next level or back to the map; Back pays the
// chest and goes back to the map.

#include <array>
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/model/game_configuration.hpp"
#include "game/model/reward_popup_item.hpp"
#include "game/play/popups/end_game_popup.hpp"

namespace Palvenor::Game::Popups {

class WinPopup final : public EndGamePopup, public IWinView {
  LUMI_COMPONENT(WinPopup)
 public:
  static constexpr const char* kTemplate = "Popups/WinPopup";
  static constexpr const char* kRateUsPopup = "Popups/RateUsPopup";
  static constexpr const char* kStartLevelPopup = "Popups/StartLevelPopup";
  static constexpr const char* kAlertPopup = "Popups/AlertPopup";
  static constexpr std::string_view kChestKey = "GrantedChestOnLevel_";
  static constexpr std::string_view kRateDialogKey = "Rate_Dialog_";
  static constexpr std::string_view kAlreadyRatedKey = "App_Already_Rated";
  // The chest bar fills one level's share after the popup has settled.
  static constexpr double kChestDelaySeconds = 0.5;
  static constexpr double kChestFillSeconds = 0.8;
  // Each star pops in after the one before it.
  static constexpr double kFirstStarSeconds = 0.15;
  static constexpr double kStarGapSeconds = 0.22;
  static constexpr double kStarPopSeconds = 0.35;
  static constexpr const char* kStarSound = "StarProgressBar";

  Common::GameConfiguration gameConfig;
  Engine::Ref<Engine::Image> star1, star2, star3;
  Engine::Ref<Engine::GameObject> star1Particles, star1WhiteParticles;
  Engine::Ref<Engine::GameObject> star2Particles, star2WhiteParticles;
  Engine::Ref<Engine::GameObject> star3Particles, star3WhiteParticles;
  std::string disabledStarSprite;
  Engine::Ref<Engine::Slider> rewardSlider;
  // The chest at the bar's end, shown when the next chest is a level's chest; opens when paid.
  Engine::Ref<Engine::Image> chestIcon;
  std::string openChestSprite;
  Engine::Ref<Engine::GameObject> seasonPassProgressButton;
  Engine::Ref<Engine::GameObject> seasonPassProgressButtonTarget;
  Engine::Ref<Engine::GameObject> seasonPassProgressButtonStartTarget;
  std::array<Engine::Ref<Engine::GameObject>, 3> seasonPassParticleSystem;
  Engine::Ref<Engine::Slider> seasonPassProgressSlider;
  Engine::Ref<Engine::Text> seasonPassCurrentProgress;
  int prevReward = 1;
  int nextReward = 1;
  bool rewardTaken = false;

  void SetStars(int stars) override;
  void NextLevel();
  void BackToMenu();

  Engine::Task<> NextLevelHandler();
  Engine::Task<> BackToMenuHandler();
  Engine::Task<> CheckLevelReward();
  Engine::Task<> CheckRateUs();
  Engine::Task<> OnLevelCompleted();
  // The pre-level popup of the selected level, over the level-play screen.
  Engine::Task<> OpenNextLevel();

  // The stars shown by this popup.
  int Stars() const { return stars_; }

 protected:
  void Start() override;

 private:
  void SetUpChestProgress();
  void PopStars();
  Engine::Task<> SeasonPassAnimation();
  Engine::Task<> StarFlight(int index);
  // Shows the chest opening and the prize it held, which is granted already.
  Engine::Task<> OpenChest(RewardPopupItem line);
  void SetSeasonLabel(int value, int need);

  int stars_ = 3;
};

void RegisterWinPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
