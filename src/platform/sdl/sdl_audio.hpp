#pragma once
// Plays sound effects on SDL_mixer's channels, or in silence when the machine has no sound
// device, behind one interface so that the game never asks which.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/silent_audio.hpp"

namespace Palvenor::Platform {

class SdlAudio final : public Engine::IAudio {
 public:
  // Opens the default sound device; SDL_AUDIODRIVER=dummy, or no device, means silence.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Silent() const { return silent_ != nullptr; }
  // From this call on, the names (SoundName) of the sounds started are kept, in order, whether
  // they went to the mixer or into silence; the game keeps none.
  void KeepPlayedNames();
  const std::vector<std::string>& Played() const { return silent_ ? silent_->Played() : played_; }

  std::optional<Engine::SoundId> LoadSound(const std::string& path) override;
  double Length(Engine::SoundId sound) const override;
  Engine::VoiceId Play(Engine::SoundId sound, float volume, bool loop) override;
  void Stop(Engine::VoiceId voice) override;
  void SetVolume(Engine::VoiceId voice, float volume) override;
  bool IsPlaying(Engine::VoiceId voice) const override;

 private:
  struct Sound {
    ChunkHandle chunk;
    double length = 0;
    std::string name;
  };
  bool OpenMixer();
  // The channel a voice id names, or -1 when that voice has since been replaced.
  int Channel(Engine::VoiceId voice) const;
  // The busy channel whose sound, played once, started first; -1 when every busy one loops.
  int OldestOnce() const;

  SdlSubsystems subsystem_;
  bool mixerOpen_ = false;
  std::unique_ptr<SilentAudio> silent_;
  std::vector<Sound> sounds_;  // SoundId - 1 indexes it
  // A channel's generation grows with every sound started on it; voice ids carry it.
  std::vector<std::uint32_t> generations_;
  // When each channel's sound started, in the order of all starts, and whether it loops.
  struct Start {
    std::uint64_t order = 0;
    bool loop = false;
  };
  std::vector<Start> starts_;
  std::uint64_t startCount_ = 0;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  bool keepNames_ = false;
  std::vector<std::string> played_;
};

}  // namespace Palvenor::Platform
