#pragma once
// The game's sounds by name: each is the file <Name>.wav or <Name>.ogg of the sound folder of
// the resources, loaded through the device's audio on first use and kept with its length. Every
// sound played goes through here, so a listener (the test driver) hears the name of each one.
// A missing sound is logged once and plays nothing. A sound may come in takes, for variety:
// <Name>.wav is its first and <Name>.2.wav, <Name>.3.wav and on its others, each a sound of the
// bank of its own ("Trellowin.2"), which the device's list of the sounds played still names by
// the sound's name.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"

namespace Palvenor::Engine {

struct SoundClip {
  std::string name;
  SoundId id = 0;
  double length = 0;  // seconds
};

// What the listener is told of each sound that starts.
struct SoundPlayed {
  std::string_view name;
  float volume = 1;  // 0 for a muted source, which plays on silently
  bool loop = false;
};

class SoundBank final : public WorldSystem {
 public:
  // Without a device's audio nothing loads or plays, and nothing is reported.
  SoundBank(IAudio* audio, std::filesystem::path folder)
      : audio_(audio), folder_(std::move(folder)) {}
  // The world's bank; one over the world's audio and the current folder is added on first use.
  static SoundBank& Of(World& world);

  // The named sound, loaded on first use; null when there is none.
  const SoundClip* Find(std::string_view name);
  double Length(std::string_view name);
  // The name of a sound's take, 0 its first, or of its last take when it has fewer.
  std::string Take(std::string_view name, int take);

  VoiceId Play(const SoundClip& clip, float volume, bool loop);
  void Stop(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  bool IsPlaying(VoiceId voice) const;

  void SetListener(std::function<void(const SoundPlayed&)> listener) {
    listener_ = std::move(listener);
  }

 private:
  IAudio* audio_;
  std::filesystem::path folder_;
  // Missing sounds stay in the map as empty entries, so each is reported once.
  std::map<std::string, std::optional<SoundClip>, std::less<>> clips_;
  // How many takes each sound asked for has, counted on the first ask.
  std::map<std::string, int, std::less<>> takes_;
  std::function<void(const SoundPlayed&)> listener_;
};

}  // namespace Palvenor::Engine
