#pragma once
// Every sound effect of the game is played by name through the one SoundManager: it looks the
// name up in its table and plays the clip on a pooled player of its own object, provided the
// sound switch is on. It also keeps the two stored switches, and the music switch mutes the
// music player. One instance is kept across scenes; later copies destroy their object.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "game/core/object_pool.hpp"
#include "game/core/sound/background_music.hpp"
#include "game/core/sound/sound_player.hpp"

namespace Palvenor::Core {

class SoundManager final : public Engine::Component, public ISoundPlayer {
  LUMI_COMPONENT(SoundManager)
 public:
  SoundManager() = default;
  explicit SoundManager(std::vector<std::string> baseSounds) : sounds(std::move(baseSounds)) {}
  SoundManager(const SoundManager&) = delete;

  static Engine::Ref<SoundManager> instance;

  // The base clips, entered in the name table under their names when the manager wakes.
  std::vector<std::string> sounds;
  // The music player, found by its object's name; may be absent.
  Engine::Ref<BackgroundMusic> bgMusic;

  void PlaySound(std::string_view soundName) override { PlaySound(soundName, false); }
  // A name that is not in the table plays nothing and is logged as an error.
  void PlaySound(std::string_view soundName, bool loop);
  // One take of a sound that comes in several (see SoundBank), 0 its first; a take it does not
  // have plays its last. The board's pop of a cleared piece climbs them with the cascade.
  void PlayTake(std::string_view soundName, int take);
  // Plays when the sound switch is exactly 1 and the clip exists, each play on its own player.
  void PlayClip(const std::string& clip, bool loop);
  // Gives back to the pool every playing player of the named sound.
  void StopSound(std::string_view soundName);
  // The board's clips, present while it exists; their names must not be in the table yet.
  void AddSounds(const std::vector<std::string>& soundsToAdd);
  void RemoveSounds(const std::vector<std::string>& soundsToRemove);
  bool HasSound(std::string_view soundName) const;

  // Sounds already playing go on; the next play obeys the new value.
  void SetSoundEnabled(bool soundEnabled);
  void SetMusicEnabled(bool musicEnabled);
  // A missing switch counts as off, so the first toggle turns it on.
  void ToggleSound();
  void ToggleMusic();

 protected:
  void Awake() override;
  void Start() override;

 private:
  ObjectPool* Pool() const;
  BackgroundMusic* Music();
  float ShareOfBurst(const std::string& clip, Engine::AudioSource& source);

  std::map<std::string, std::string, std::less<>> nameToSound_;
  // Copies of one clip started in the same frame sound in phase, so they add up to a louder copy
  // of the clip: they share one copy's loudness instead, and the busiest cascade does not clip.
  std::uint64_t burstFrame_ = 0;
  std::map<std::string, std::vector<Engine::Ref<Engine::AudioSource>>, std::less<>> burst_;
};

}  // namespace Palvenor::Core
