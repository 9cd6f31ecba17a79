/*
 * Turns the text of the "game_configuration" resource into a checked GameConfiguration.
 * LoadGameConfiguration reads the text, parses it through the field lists and ReadJson overloads
 * defined here, and passes the record to ValidateConfiguration, which raises an Engine::JsonError
 * at the first field the game could not be played with. Only a record that passes is kept for the
 * next load, and callers receive copies of it. The score and zoom look-ups scan the override lists
 * of such a record in order and fall back to a default when no entry matches.
 */
#include "game/model/game_configuration.hpp"

#include <fmt/format.h>

#include "engine/core/json_reader.hpp"
#include "game/model/file_utils.hpp"

namespace Palvenor::Game::Common {

namespace {

// A prize's kind by its name or number; a reserved number stands as it is, to be paid as coins.
DailyBonusType ReadPrizeKind(const Engine::JsonCursor& json) {
  const auto& value = json.Value();
  if (value.is_number_integer()) {
    // An unsigned number too large for this reads below 0, and is refused below.
    const auto number = value.get<long long>();
    // These numbers have no enumerator, so they must be let through before EnumFromJson, which
    // would refuse them. The cast is well defined because the enumeration's underlying type is
    // int. 11 and 24 return here; 10 and 25 go on below and come out as ColorBomb and Cross.
    if (number >= kFirstReservedPrizeKind && number <= kLastReservedPrizeKind)
      return static_cast<DailyBonusType>(number);
  }
  return Engine::JsonDetail::EnumFromJson<DailyBonusType>(json);
}

// Shared by the two prize records, which differ in type but both have `type` and `amount`. The
// kind is read by hand because the reserved numbers need ReadPrizeKind. A prize without "type"
// leaves out.type untouched, which is Coins1 for a fresh record.
template <class Prize>
void ReadPrize(const Engine::JsonCursor& json, Prize& out) {
  json.Expect(json.Value().is_object(), "an object");
  if (const auto type = json.Value().find("type"); type != json.Value().end())
    out.type = ReadPrizeKind(json.Member("type", *type));
  Engine::ReadJsonField(json, "amount", out.amount);
}

}  // namespace

void ReadJson(const Engine::JsonCursor& json, RewardItem& out) {
  ReadPrize(json, out);
}
void ReadJson(const Engine::JsonCursor& json, DailyBonusItem& out) {
  ReadPrize(json, out);
}
LUMI_JSON_FIELDS(LevelReward, level, reward)
LUMI_JSON_FIELDS(WinStreakItem, Rewards, Index)
LUMI_JSON_FIELDS(Notification, Days, Message, Title)
LUMI_JSON_FIELDS(ResolutionOverride, name, width, height, zoomLevel, canvasScalingMatch)
LUMI_JSON_FIELDS(ScoreOverride, score)
LUMI_JSON_DERIVED_FIELDS(TileScore, ScoreOverride, type)
LUMI_JSON_DERIVED_FIELDS(ElementScore, ScoreOverride, type)

const Engine::JsonTypeRegistry<ScoreOverride>& JsonTypesOf(const ScoreOverride*) {
  // Built on the first call and shared afterwards, so returning a reference is fine. The strings
  // are the "$type" values as written in the data: renaming a C++ type must not change them, or
  // existing entries would no longer be recognised.
  static const auto types = Engine::JsonTypeRegistry<ScoreOverride>()
                                .Default<ScoreOverride>()
                                .Add<TileScore>("Palvenor.Game.Common.TileScore")
                                .Add<ElementScore>("Palvenor.Game.Common.ElementScore");
  return types;
}

// Reads straight into the vector, so the JSON value is the bare list and not an object with an
// "entries" key.
void ReadJson(const Engine::JsonCursor& json, ScoreOverrideList& out) {
  Engine::JsonDetail::ReadValue(json, out.entries);
}

namespace Configurations {
// These definitions stand in the same nested namespace as their declarations in the header;
// outside it they would define different functions.
LUMI_JSON_FIELDS(BonusRushStepConfiguration, RequiredAmount, Rewards)
LUMI_JSON_FIELDS(SeasonPassStepConfiguration, Stars, Rewards, PassRewards, PassCustomIcon,
                 FreeCustomIcon)
}  // namespace Configurations

LUMI_JSON_FIELDS(GameConfiguration, maxLives, timeToNextLife, livesRefillCost, initialCoins,
                 numExtraMoves, extraMovesCost, numExtraTime, extraTimeCost, numExtraMovesAds,
                 gravityFallSpeed, explodeGeneratedTilesDelayBefore, gravityFallDelay,
                 applyGravityDelay, beforeSpecialCandiesDelay, afterSpecialCandiesDelay, swapSpeed,
                 wrongSwapSpeed, maxFieldSize, afterTwoColorBombExplosionDelay, defaultTileScore,
                 scoreOverrides, notifications, notificationsTestMode, movesScore,
                 ingameBoosterAmount, ingameBoosterCost, boosterStartLevel, ingameBonusAmount,
                 ingameBonusCost, defaultZoomLevel, defaultCanvasScalingMatch, resolutionOverrides,
                 adsGameIdIos, adsGameIdAndroid, adsAppKeyAndroid, adsAppKeyIOS, adsTestMode,
                 rewardedAdCoins, dailyBonus, spinWheelCost, spinWheelCostIncrement, spinWheelItems,
                 levelRewards, rewardedAds, LevelsToShowReviewDialog, levelsCount,
                 rewardedAdTutorialEndLevel, rewardedAdsTutorialStartLevel,
                 allBoostersAvailableLevel, bonusesTutorialLevel, termsAndPolicyLink,
                 winStreakStartLevel, WinStreakItems, SeasonPassConfiguration, SeasonPassStartLevel,
                 BonusRushStartLevel, BonusRushDuration, BonusRushRestartDays,
                 BonusRushConfiguration, attributionAppToken, attributionNoMovesAdsEventToken,
                 attributionRewardedAdsEventToken)

std::string ScoreOverride::ToString() const {
  return fmt::format("{}", score);
}
std::string TileScore::ToString() const {
  return fmt::format("{}: {}", Engine::EnumName(type), score);
}
std::string ElementScore::ToString() const {
  return fmt::format("{}: {}", Engine::EnumName(type), score);
}

// The entries are unique_ptrs, which a default copy could not duplicate. The vector starts empty
// here, and the assignment fills it with clones.
ScoreOverrideList::ScoreOverrideList(const ScoreOverrideList& other) {
  *this = other;
}

ScoreOverrideList& ScoreOverrideList::operator=(const ScoreOverrideList& other) {
  // Without this test a self-assignment would clear the very entries it is about to clone.
  if (this == &other) return *this;
  entries.clear();
  // Clone is virtual, so a TileScore stays a TileScore and the dynamic_casts in the score look-ups
  // still find it in a copied configuration. A null entry stays null.
  for (const auto& entry : other.entries) entries.push_back(entry ? entry->Clone() : nullptr);
  return *this;
}

// List order decides between duplicates: with overrides of 50 and then 80 for one kind, the result
// is 50. Null entries, plain ScoreOverride entries and ElementScore entries all fail the cast and
// are passed over.
int GameConfiguration::GetTileScore(TileScoreType kind) const {
  for (const auto& entry : scoreOverrides.entries) {
    const auto* tile = dynamic_cast<const TileScore*>(entry.get());
    if (tile && tile->type == kind) return tile->score;
  }
  return defaultTileScore;
}

int GameConfiguration::GetElementScore(ElementType type) const {
  for (const auto& entry : scoreOverrides.entries) {
    const auto* element = dynamic_cast<const ElementScore*>(entry.get());
    if (element && element->type == type) return element->score;
  }
  return defaultTileScore;
}

// Width and height are compared as given, without regard to rotation: a row for 1080x1920 does not
// serve a 1920x1080 screen, which gets defaultZoomLevel.
float GameConfiguration::GetZoomLevel(Engine::ImageSize screen) const {
  for (const auto& row : resolutionOverrides) {
    if (row.width == screen.width && row.height == screen.height) return row.zoomLevel;
  }
  return defaultZoomLevel;
}

// Walks the enumeration itself, so a booster added to BoosterType gets its default amount and cost
// without a change here, and the defaults pass the completeness check in ValidateConfiguration.
std::map<BoosterType, int> GameConfiguration::EveryBooster(int value) {
  std::map<BoosterType, int> map;
  for (const auto type : Engine::EnumValues<BoosterType>()) map[type] = value;
  return map;
}

std::map<BonusType, int> GameConfiguration::EveryBonus(int value) {
  std::map<BonusType, int> map;
  for (const auto type : Engine::EnumValues<BonusType>()) map[type] = value;
  return map;
}

// Exactly kDailyBonusDays entries, one a day in order; with fewer, a resource that leaves out
// dailyBonus would fail validation.
std::vector<DailyBonusItem> GameConfiguration::DefaultDailyBonus() {
  using enum DailyBonusType;
  return {{Coins1, 10}, {Coins2, 20},  {Coins3, 30}, {Coins3, 40},
          {Coins4, 50}, {Coins5, 100}, {Coins6, 300}};
}

// One entry for each of the kSpinWheelSegments segments, under the same rule as the daily bonus.
std::vector<RewardItem> GameConfiguration::DefaultSpinWheelItems() {
  using enum DailyBonusType;
  return {{Coins1, 10}, {Coins2, 20},  {Coins3, 30},  {Coins3, 40},
          {Coins4, 50}, {Coins5, 100}, {Coins6, 300}, {Coins6, 500}};
}

namespace {

// Joins the three parts into one message, such as "game_configuration: dailyBonus: 6 prizes given,
// the cycle needs 7". Being noreturn, it lets the checks below go on as if their condition held.
[[noreturn]] void Unplayable(std::string_view resource, std::string_view field,
                             std::string_view problem) {
  throw Engine::JsonError(fmt::format("{}: {}: {}", resource, field, problem));
}

void RequirePrizes(std::string_view resource, const std::string& field,
                   const std::vector<RewardItem>& prizes) {
  if (prizes.empty()) Unplayable(resource, field, "a step needs at least one prize");
}

void ValidateSteps(const GameConfiguration& config, std::string_view resource) {
  if (config.SeasonPassConfiguration.empty()) {
    Unplayable(resource, "SeasonPassConfiguration", "the season pass needs at least one step");
  }
  // A season-pass step may pay on one track only: its row shows the other track empty.
  if (config.BonusRushConfiguration.empty()) {
    Unplayable(resource, "BonusRushConfiguration", "the bonus rush needs at least one step");
  }
  // The index goes into the field name, so an empty third step is reported as
  // BonusRushConfiguration[2].Rewards.
  for (std::size_t i = 0; i < config.BonusRushConfiguration.size(); ++i) {
    RequirePrizes(resource, fmt::format("BonusRushConfiguration[{}].Rewards", i),
                  config.BonusRushConfiguration[i].Rewards);
  }
}

}  // namespace

// Stops at the first problem, so a resource with several faults reports them one load at a time.
// It changes nothing in the record.
void ValidateConfiguration(const GameConfiguration& config, std::string_view resource) {
  // The price of the k-th purchase is entry min(k, count - 1), which for an empty list would be
  // index -1.
  if (config.extraMovesCost.empty()) {
    Unplayable(resource, "extraMovesCost", "extra moves need at least one price");
  }
  ValidateSteps(config, resource);
  // Only too few prizes are refused; a longer list passes, here and for the wheel below.
  if (config.dailyBonus.size() < kDailyBonusDays) {
    Unplayable(resource, "dailyBonus",
               fmt::format("{} prizes given, the cycle needs {}", config.dailyBonus.size(),
                           kDailyBonusDays));
  }
  if (config.spinWheelItems.size() < kSpinWheelSegments) {
    Unplayable(resource, "spinWheelItems",
               fmt::format("{} prizes given, the wheel needs {}", config.spinWheelItems.size(),
                           kSpinWheelSegments));
  }
  // A map given in the resource replaces its default whole, and the shops, the tutorials and the
  // migrations look up every booster and bonus in these four.
  const auto requireEvery = [resource](const auto& map, std::string_view field) {
    using Kind = typename std::decay_t<decltype(map)>::key_type;
    // For example, a resource whose ingameBoosterCost lists every booster but Cross raises an
    // error for ingameBoosterCost.Cross, even though the default map had a price for it.
    for (const auto kind : Engine::EnumValues<Kind>())
      if (!map.contains(kind))
        Unplayable(resource, fmt::format("{}.{}", field, Engine::EnumName(kind)), "missing");
  };
  requireEvery(config.ingameBoosterAmount, "ingameBoosterAmount");
  requireEvery(config.ingameBoosterCost, "ingameBoosterCost");
  requireEvery(config.ingameBonusAmount, "ingameBonusAmount");
  requireEvery(config.ingameBonusCost, "ingameBonusCost");
  // The booster bar, the bonuses tutorial and the Cross migration look these four up.
  using enum BoosterType;
  // This map has no default, so a resource without boosterStartLevel fails here. Switch is not
  // demanded.
  for (const auto booster : {Lollipop, Bomb, ColorBomb, Cross}) {
    if (!config.boosterStartLevel.contains(booster)) {
      Unplayable(resource, fmt::format("boosterStartLevel.{}", Engine::EnumName(booster)),
                 "missing; every offered booster needs its start level");
    }
  }
}

// The resource text is fetched on every call and compared whole, so a changed text is noticed and
// parsed anew. The caller gets its own copy and may alter it without touching the kept one.
GameConfiguration LoadGameConfiguration() {
  // Several parts of a game read the configuration as they start, and a process may boot many
  // games: the text read last and the configuration it gave are kept, so that the same text is
  // not parsed again. A text that fails is not kept, and fails again the next time.
  struct Kept {
    std::string text;
    GameConfiguration config;
  };
  static std::optional<Kept> kept;
  std::optional<std::string> text = Engine::Assets().ReadText(kGameConfigurationResource);
  if (!text)
    throw Engine::JsonError(fmt::format("{}: no such resource", kGameConfigurationResource));
  if (kept && kept->text == *text) return kept->config;
  auto config = Engine::ReadJsonText<GameConfiguration>(kGameConfigurationResource, *text);
  ValidateConfiguration(config, kGameConfigurationResource);
  // Assigned only after parsing and validation have succeeded: an exception from either leaves the
  // previously kept pair as it was. The text is moved because it is no longer needed, while the
  // configuration is copied because it is still to be returned.
  kept = Kept{std::move(*text), config};
  return config;
}

}  // namespace Palvenor::Game::Common
