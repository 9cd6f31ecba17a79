/*
 * Builds analytics events from the caller's numbers and the app manager's current level, then
 * passes them all through Send, which serves the thread's listener first and the platform service
 * second. LevelStart has to run before the two level-end events, because it records the time from
 * which they measure the level. The attempt counter stands apart: it lives in the store and sends
 * nothing by itself. Parameter names, and their types as text or number, are what the receiving
 * side sees, so changing them changes the reported data.
 */
#include "game/player/glimbet_analytics.hpp"

#include <string>

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::BoosterType;
using Common::DailyBonusType;
using Common::PuzzleMatchManager;
using Common::SinkResourceType;
using Engine::AnalyticsEvent;
using Engine::AnalyticsParameter;
namespace Names = Engine::AnalyticsNames;
namespace PlayerKeys = Common::PlayerKeys;

constexpr std::string_view kSoft = "Soft";
constexpr std::string_view kFail = "Fail";
// The booster parameters of the level events, in their order.
constexpr BoosterType kReportedBoosters[] = {BoosterType::Bomb, BoosterType::Lollipop,
                                             BoosterType::Cross};

// One listener per thread, so worlds on different threads do not hear each other's events.
thread_local GlimbetAnalytics::Listener listener;

AnalyticsParameter Text(std::string_view name, std::string_view value) {
  return {std::string(name), std::string(value)};
}
AnalyticsParameter Number(std::string_view name, std::int64_t value) {
  return {std::string(name), value};
}

// Dereferences without a check, so each event that carries a level needs a living app manager;
// SendStart does not.
PuzzleMatchManager& App() {
  return *PuzzleMatchManager::instance;
}

// The level goes out as text, while steps, moves and stars go out as numbers.
std::string LevelText() {
  return std::to_string(App().lastSelectedLevel);
}

// A booster the map lacks counts as not used, so that a map without it cannot break the end of
// a level.
int UsageOf(const BoosterUsage& boosters, BoosterType booster) {
  const auto found = boosters.find(booster);
  return found == boosters.end() ? 0 : found->second;
}

// Adds one parameter for each reported booster, even when its count is 0, so both level-end events
// have the same set. Boosters outside the list are left out, whatever the map holds.
void AddBoosterUsage(AnalyticsEvent& event, const BoosterUsage& boosters) {
  for (auto booster : kReportedBoosters) {
    event.params.push_back(
        Number(fmt::format("boosters_{}", Engine::EnumName(booster)), UsageOf(boosters, booster)));
  }
}

}  // namespace

// Replaces the thread's earlier listener; an empty function turns listening off.
void GlimbetAnalytics::SetListener(Listener newListener) {
  listener = std::move(newListener);
}

void GlimbetAnalytics::Send(const AnalyticsEvent& event) {
  // The listener runs whether or not the platform has an analytics service, so events can be
  // observed on a device without one.
  if (listener) listener(event);
  auto* services = Engine::TryPlatformServices();
  if (services && services->analytics) services->analytics->LogEvent(event);
}

void GlimbetAnalytics::SendStart() {
  Send({std::string(Names::kGameStart), {}});
}

void GlimbetAnalytics::LevelStart() {
  // Restarts the level clock; the time in LevelPassed and LevelFailed counts from this call.
  App().RecordLevelStartTime();
  Send({std::string(Names::kLevelStart), {Text(Names::kLevelName, LevelText())}});
}

// The streak step is read when the event is built, so a caller that changes the stored streak
// before this call changes what is reported.
void GlimbetAnalytics::LevelPassed(int moves, int stars, const BoosterUsage& boosters) {
  const auto& app = App();
  AnalyticsEvent event{
      std::string(Names::kLevelUp),
      {Text(Names::kLevel, LevelText()), Number("streak_step", app.GetWinStreakStep()),
       Number("moves", moves), Number("stars", stars), Number("time", app.GetLevelTime())}};
  AddBoosterUsage(event, boosters);
  Send(event);
}

// Marks the loss with a success parameter of "Fail" and, unlike LevelPassed, carries no moves or
// stars.
void GlimbetAnalytics::LevelFailed(const BoosterUsage& boosters) {
  const auto& app = App();
  AnalyticsEvent event{
      std::string(Names::kLevelEnd),
      {Text(Names::kLevel, LevelText()), Text(Names::kSuccess, kFail),
       Number("streak_step", app.GetWinStreakStep()), Number("time", app.GetLevelTime())}};
  AddBoosterUsage(event, boosters);
  Send(event);
}

void GlimbetAnalytics::ItemAcquired(DailyBonusType item, int itemAmount,
                                    std::string_view transactionContext) {
  Send({std::string(Names::kEarnVirtualCurrency),
        {Number(Names::kValue, itemAmount), Text(Names::kVirtualCurrencyName, CurrencyName(item)),
         Text("level_id", LevelText()), Text("location", transactionContext),
         Text("source_type", kSoft)}});
}

// Names the spending twice: the item name is the exact resource, the currency name only its broad
// group. For ExtraMoves the group is "Currency", for ExtraAdMoves it is "Ad".
void GlimbetAnalytics::ItemSpent(SinkResourceType itemId, int itemAmount,
                                 std::string_view transactionContext) {
  Send({std::string(Names::kSpendVirtualCurrency),
        {Text(Names::kItemName, Engine::EnumName(itemId)), Number(Names::kValue, itemAmount),
         Text(Names::kVirtualCurrencyName, CurrencyName(itemId)), Text("level_id", LevelText()),
         Text("location", transactionContext), Text("sink_type", kSoft)}});
}

void GlimbetAnalytics::BonusRushStepPassed(int rushStep) {
  Send({"bonus_rush_step_passed",
        {Text(Names::kLevel, LevelText()), Number("rush_step", rushStep)}});
}

void GlimbetAnalytics::PassStepPassed(int passStep, int passIndex) {
  Send({"pass_step_passed",
        {Text(Names::kLevel, LevelText()), Number("pass_step", passStep),
         Number("pass_index", passIndex)}});
}

// Carries the same parameters as PassStepPassed; only the event name tells reaching a step from
// claiming it.
void GlimbetAnalytics::PassStepClaimed(int passStep, int passIndex) {
  Send({"pass_step_claimed",
        {Text(Names::kLevel, LevelText()), Number("pass_step", passStep),
         Number("pass_index", passIndex)}});
}

void GlimbetAnalytics::IncLevelAttempts() {
  auto& store = Engine::Prefs();
  // A missing counter counts as 0, so the first call stores 1.
  store.SetInt(PlayerKeys::kLevelAttempts, store.GetInt(PlayerKeys::kLevelAttempts, 0) + 1);
}

void GlimbetAnalytics::ResetLevelAttempts() {
  Engine::Prefs().SetInt(PlayerKeys::kLevelAttempts, 0);
}

int GlimbetAnalytics::GetLevelAttempts() {
  return PlayerKeys::StoredInt(PlayerKeys::kLevelAttempts, 1);
}

// Items listed here report their own enum name, except Lollipop, which has a separate reporting
// name. A new item type falls to "Coins" until it gets a case.
std::string_view GlimbetAnalytics::CurrencyName(DailyBonusType item) {
  switch (item) {
    case DailyBonusType::Coins1:
    case DailyBonusType::Coins2:
    case DailyBonusType::Coins3:
    case DailyBonusType::Coins4:
    case DailyBonusType::Coins5:
    case DailyBonusType::Coins6:
    case DailyBonusType::ColorBomb:
    case DailyBonusType::Bomb:
    case DailyBonusType::Cross:
    case DailyBonusType::LineBonus:
    case DailyBonusType::BombBonus:
    case DailyBonusType::ColorBombBonus:
      return Engine::EnumName(item);
    case DailyBonusType::Lollipop:
      return "Mallet";
    default:  // lives, switches and reserved numbers are paid as coins
      return "Coins";
  }
}

// Sorts a spending into three groups; a resource without a case here is reported as "Booster".
std::string_view GlimbetAnalytics::CurrencyName(SinkResourceType itemId) {
  switch (itemId) {
    case SinkResourceType::ExtraAdMoves:
      return "Ad";
    case SinkResourceType::BoosterBundle:
    case SinkResourceType::ExtraMoves:
    case SinkResourceType::BonusBundle:
      return "Currency";
    default:
      return "Booster";
  }
}

}  // namespace Palvenor::Game
