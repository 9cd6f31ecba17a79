/*
 * Keeps the day's ad count and the time of its last reset as two text values in the preference
 * store. ResetIfDayChanged ties them together, writing both or neither.
 */
#include "game/player/rewarded_ads_system.hpp"

#include <charconv>
#include <string>

#include "engine/core/services.hpp"

namespace Palvenor::Game {

int RewardedAdsSystem::RewardedAdsCount() {
  const auto text = Engine::Prefs().GetString(RewardedAdsCountKey);
  int count = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  // The whole text must be a number that fits an int: "2" reads 2, while "2x" reads 0.
  if (text.empty() || error != std::errc() || stop != end) return 0;
  return count;
}

void RewardedAdsSystem::SetRewardedAdsCount(int count) {
  Engine::Prefs().SetString(RewardedAdsCountKey, std::to_string(count));
}

Engine::WallTime RewardedAdsSystem::RewardedAdsTime() {
  const auto stored = Engine::ParseTicks(Engine::Prefs().GetString(RewardedAdsTimeKey));
  return stored ? *stored : Engine::Now();
}

void RewardedAdsSystem::SetRewardedAdsTime(Engine::WallTime time) {
  Engine::Prefs().SetString(RewardedAdsTimeKey, Engine::TicksText(time));
}

bool RewardedAdsSystem::ResetIfDayChanged() {
  const auto now = Engine::Now();
  // Compares local calendar dates, not elapsed hours: a reset at 23:50 allows another at 00:10. A
  // clock set back to an earlier day resets nothing.
  if (Engine::LocalDate(RewardedAdsTime()) >= Engine::LocalDate(now)) return false;
  SetRewardedAdsCount(0);
  SetRewardedAdsTime(now);
  return true;
}

}  // namespace Palvenor::Game
