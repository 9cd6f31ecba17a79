#pragma once
// The game's sounds by name: each is the file <Name>.wav or <Name>.ogg of the sound folder of
// the resources, loaded through the device's audio on first use and kept with its length. Every
// sound played goes through here, so a listener (the test driver) hears the name of each one.
// A missing sound is logged once and plays nothing.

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
  std::function<void(const SoundPlayed&)> listener_;
};

}  // namespace Palvenor::Engine
