#pragma once
// The keys of the player's common stored values, and how an integer is read back from the store.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Common::PlayerKeys {

// Readers treat a missing or 0 next level as level 1.
inline constexpr std::string_view kNextLevel = "next_level";
inline constexpr std::string_view kCoins = "num_coins";
inline constexpr std::string_view kLives = "num_lives";
inline constexpr std::string_view kSoundEnabled = "sound_enabled";
inline constexpr std::string_view kMusicEnabled = "music_enabled";
inline constexpr std::string_view kWinStreakStep = "win_streak_step_key";
inline constexpr std::string_view kLevelAttempts = "level_attempts";
inline constexpr std::string_view kAgreeWithPrivacyPolicy = "AgreeWithPrivacyPolicy";
inline constexpr std::string_view kCrossTutorial = "Tutorial_CrossHelperTutorial";
inline constexpr std::string_view kTutorialCompleted = "completed";

inline std::string BoosterCount(BoosterType type) {
  return fmt::format("num_boosters_{}", static_cast<int>(type));
}
inline std::string BonusCount(BonusType type) {
  return fmt::format("num_bonuses_{}", static_cast<int>(type));
}

// The stored integer, saturated to an int: the store holds 64-bit values that older or edited
// files may fill with anything.
inline int StoredInt(std::string_view key, int fallback = 0) {
  const auto value = Engine::Prefs().GetInt(key, fallback);
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

inline int StoredNextLevel() {
  return StoredInt(kNextLevel);
}

}  // namespace Palvenor::Game::Common::PlayerKeys
