#pragma once
// The player's two stored sound switches and how they are read: effects play only while
// "sound_enabled" is exactly 1; music is muted while "music_enabled" is 0 or missing.

#include <string_view>

#include "engine/core/services.hpp"

namespace Palvenor::Core {

inline constexpr std::string_view kSoundEnabledKey = "sound_enabled";
inline constexpr std::string_view kMusicEnabledKey = "music_enabled";
inline constexpr int kSwitchOn = 1;
inline constexpr int kSwitchOff = 0;

inline bool SoundEffectsOn() {
  return Engine::Prefs().GetInt(kSoundEnabledKey, kSwitchOff) == kSwitchOn;
}
inline bool MusicMutedAtStart() {
  return Engine::Prefs().GetInt(kMusicEnabledKey, kSwitchOff) == kSwitchOff;
}

}  // namespace Palvenor::Core
