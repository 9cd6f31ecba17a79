#pragma once
// The templates of the sound manager (with its pool of players) and of the music player, and
// the shell's own sounds that the manager knows from the start; the board adds its own.

#include <string_view>
#include <vector>

#include "engine/core/world.hpp"

namespace Palvenor::Core {

inline constexpr std::string_view kSoundManagerTemplate = "SoundManager";
inline constexpr std::string_view kBackgroundMusicTemplate = "BackgroundMusic";
inline constexpr std::string_view kMusicClip = "Music";

// The sounds the menus, popups, HUD and level flow play.
std::vector<std::string> BaseSounds();

void RegisterSoundTemplates(Engine::World& world);

}  // namespace Palvenor::Core
