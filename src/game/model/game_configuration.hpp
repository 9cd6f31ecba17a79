#pragma once
// All tuning of the game, read by field name from the JSON resource "game_configuration": prices,
// timings, scores, prize lists and the ladders of the meta features. The app manager loads it once
// at start-up; the board and a few popups load copies of their own.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/platform/platform.hpp"
#include "game/model/board_enumerations.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Common {

inline constexpr std::string_view kGameConfigurationResource = "game_configuration";

// One prize.
struct RewardItem {
  DailyBonusType type = DailyBonusType::Coins1;
  int amount = 0;
  bool operator==(const RewardItem&) const = default;
};
LUMI_JSON_DECLARE(RewardItem);

// The prize of one day of the seven-day daily-bonus cycle.
struct DailyBonusItem {
  DailyBonusType type = DailyBonusType::Coins1;
  int amount = 0;
};
LUMI_JSON_DECLARE(DailyBonusItem);

// The chest paid once for winning `level`.
struct LevelReward {
  int level = 0;
  RewardItem reward;
};
LUMI_JSON_DECLARE(LevelReward);

// One rung of the win-streak ladder; Index is carried but not read.
struct WinStreakItem {
  std::vector<RewardItem> Rewards;
  int Index = 0;
};
LUMI_JSON_DECLARE(WinStreakItem);

// One local notification, fired Days after start-up.
struct Notification {
  int Days = 0;
  std::string Message;
  std::string Title;
};
LUMI_JSON_DECLARE(Notification);

// Zoom and canvas match for one exact screen size in pixels; name is only a label.
struct ResolutionOverride {
  std::string name;
  int width = 0;
  int height = 0;
  float zoomLevel = 0;
  float canvasScalingMatch = 0;
};
LUMI_JSON_DECLARE(ResolutionOverride);

// Base of the score overrides. An entry without "$type" is read as this plain base and matches no
// look-up.
struct ScoreOverride {
  virtual ~ScoreOverride() = default;
  virtual std::unique_ptr<ScoreOverride> Clone() const {
    return std::make_unique<ScoreOverride>(*this);
  }
  virtual std::string ToString() const;
  int score = 0;
};
LUMI_JSON_DECLARE(ScoreOverride);

// The score of one kind of cleared piece.
struct TileScore : ScoreOverride {
  std::unique_ptr<ScoreOverride> Clone() const override {
    return std::make_unique<TileScore>(*this);
  }
  std::string ToString() const override;
  TileScoreType type = TileScoreType::NormalCandy;
};
LUMI_JSON_DECLARE(TileScore);

// The score of one kind of cleared cell element.
struct ElementScore : ScoreOverride {
  std::unique_ptr<ScoreOverride> Clone() const override {
    return std::make_unique<ElementScore>(*this);
  }
  std::string ToString() const override;
  ElementType type = ElementType::None;
};
LUMI_JSON_DECLARE(ElementScore);

// The list of score overrides, a JSON list of "$type" entries. Copying copies every entry, so a
// configuration can be copied like any record.
class ScoreOverrideList {
 public:
  ScoreOverrideList() = default;
  ScoreOverrideList(const ScoreOverrideList& other);
  ScoreOverrideList& operator=(const ScoreOverrideList& other);
  ScoreOverrideList(ScoreOverrideList&&) noexcept = default;
  ScoreOverrideList& operator=(ScoreOverrideList&&) noexcept = default;

  std::vector<std::unique_ptr<ScoreOverride>> entries;
};
LUMI_JSON_DECLARE(ScoreOverrideList);

namespace Configurations {

// One step of the bonus rush: the units it needs and what it pays.
struct BonusRushStepConfiguration {
  int RequiredAmount = 0;
  std::vector<RewardItem> Rewards;
};
LUMI_JSON_DECLARE(BonusRushStepConfiguration);

// One step of the season pass: the stars it needs, its prizes on the first (Rewards) and the
// second (PassRewards) track, and sprites that replace the prize icons (empty: none).
struct SeasonPassStepConfiguration {
  int Stars = 0;
  std::vector<RewardItem> Rewards;
  std::vector<RewardItem> PassRewards;
  std::string PassCustomIcon;
  std::string FreeCustomIcon;
};
LUMI_JSON_DECLARE(SeasonPassStepConfiguration);

}  // namespace Configurations

// Field names are the JSON keys. Fields marked "not read" are carried for the data's sake only.
struct GameConfiguration {
  int maxLives = 0;
  int timeToNextLife = 0;   // not read
  int livesRefillCost = 0;  // not read
  int initialCoins = 0;
  int numExtraMoves = 0;
  // The k-th purchase of extra moves within a level costs entry min(k, count - 1).
  std::vector<int> extraMovesCost;
  int numExtraTime = 0;   // not read
  int extraTimeCost = 0;  // not read
  int numExtraMovesAds = 0;
  // Timings, in seconds.
  float gravityFallSpeed = 0;
  float explodeGeneratedTilesDelayBefore = 0;
  float gravityFallDelay = 0;
  float applyGravityDelay = 0;
  float beforeSpecialCandiesDelay = 0;
  float afterSpecialCandiesDelay = 0;
  float swapSpeed = 0;
  float wrongSwapSpeed = 0;
  int maxFieldSize = 0;
  float afterTwoColorBombExplosionDelay = 0;
  int defaultTileScore = 0;
  ScoreOverrideList scoreOverrides;
  std::vector<Notification> notifications;
  bool notificationsTestMode = false;  // when set, a notification's Days count minutes
  int movesScore = 0;
  std::map<BoosterType, int> ingameBoosterAmount = EveryBooster(1);
  std::map<BoosterType, int> ingameBoosterCost = EveryBooster(100);
  std::map<BoosterType, int> boosterStartLevel;
  std::map<BonusType, int> ingameBonusAmount = EveryBonus(1);
  std::map<BonusType, int> ingameBonusCost = EveryBonus(100);
  float defaultZoomLevel = 0;
  float defaultCanvasScalingMatch = 0;
  std::vector<ResolutionOverride> resolutionOverrides;
  std::string adsGameIdIos;      // not read
  std::string adsGameIdAndroid;  // not read
  std::string adsAppKeyAndroid;
  std::string adsAppKeyIOS;  // not read
  bool adsTestMode = false;  // not read
  int rewardedAdCoins = 0;   // not read
  std::vector<DailyBonusItem> dailyBonus = DefaultDailyBonus();
  int spinWheelCost = 0;
  int spinWheelCostIncrement = 0;
  std::vector<RewardItem> spinWheelItems = DefaultSpinWheelItems();
  std::vector<LevelReward> levelRewards;
  std::vector<RewardItem> rewardedAds;
  std::vector<int> LevelsToShowReviewDialog;
  int levelsCount = 0;
  int rewardedAdTutorialEndLevel = 0;
  int rewardedAdsTutorialStartLevel = 0;
  int allBoostersAvailableLevel = 0;
  int bonusesTutorialLevel = 0;
  std::string termsAndPolicyLink;
  int winStreakStartLevel = 0;
  std::vector<WinStreakItem> WinStreakItems;
  std::vector<Configurations::SeasonPassStepConfiguration> SeasonPassConfiguration;
  int SeasonPassStartLevel = 0;
  int BonusRushStartLevel = 0;
  int BonusRushDuration = 0;     // days
  int BonusRushRestartDays = 0;  // days
  std::vector<Configurations::BonusRushStepConfiguration> BonusRushConfiguration;
  std::string attributionAppToken;               // not read
  std::string attributionNoMovesAdsEventToken;   // not read
  std::string attributionRewardedAdsEventToken;  // not read

  // The score of a cleared piece of that kind: the first matching override, else the default.
  int GetTileScore(TileScoreType kind) const;
  // The score of a cleared cell element of that kind, the same way.
  int GetElementScore(ElementType type) const;
  // The board camera's zoom for a screen of exactly that size in pixels.
  float GetZoomLevel(Engine::ImageSize screen) const;

  static std::map<BoosterType, int> EveryBooster(int value);
  static std::map<BonusType, int> EveryBonus(int value);
  static std::vector<DailyBonusItem> DefaultDailyBonus();
  static std::vector<RewardItem> DefaultSpinWheelItems();
};
LUMI_JSON_DECLARE(GameConfiguration);

// The daily bonus cycles over seven days and the spin wheel has eight segments.
inline constexpr std::size_t kDailyBonusDays = 7;
inline constexpr std::size_t kSpinWheelSegments = 8;

// Raises an Engine::JsonError naming the resource and the field when the configuration cannot be
// played: the screens and models index these fields without further checks.
void ValidateConfiguration(const GameConfiguration& config, std::string_view resource);

// The configuration resource read and checked; every failure is an Engine::JsonError.
GameConfiguration LoadGameConfiguration();

}  // namespace Palvenor::Game::Common
