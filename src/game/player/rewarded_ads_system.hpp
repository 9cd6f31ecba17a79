#pragma once
// The daily quota of the home screen's rewarded ads: three prizes a day, counted in the store
// and started afresh on the first refresh of a new day. The out-of-moves popup's ads for extra
// moves do not count against it. Main thread only; nothing here saves the store at once.

#include <string_view>

#include "engine/core/clock.hpp"

namespace Palvenor::Game {

class RewardedAdsSystem {
 public:
  static constexpr int countPerDay = 3;
  static constexpr std::string_view RewardedAdsCountKey = "RewardedAdsCountKey";
  static constexpr std::string_view RewardedAdsTimeKey = "RewardedAdsTimeKey";

  // Today's count, stored as decimal text; missing or not a number reads 0.
  static int RewardedAdsCount();
  static void SetRewardedAdsCount(int count);
  // The time of the last reset, stored as a tick count; missing or not a number reads now.
  static Engine::WallTime RewardedAdsTime();
  static void SetRewardedAdsTime(Engine::WallTime time);

  static bool IsAvailable() { return RewardedAdsCount() < countPerDay; }

  // The daily reset: when the last reset lies on a day before today, the count goes back to 0
  // and the reset time becomes now. True when it did; the caller then refreshes the widget.
  static bool ResetIfDayChanged();
};

}  // namespace Palvenor::Game
