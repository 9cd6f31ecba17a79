#pragma once
// Plays sounds in silence: the same voices, lengths and endings as a real mixer, timed by a
// clock the owner chooses, for machines without a sound device and for headless runs.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/platform.hpp"

namespace Palvenor::Platform {

// The name of the sound a file holds: its file name without folder, take or extension, so that
// every take of a sound ("Trellowin.2.wav" is the second of "Trellowin") goes by the sound's name.
std::string SoundName(const std::string& path);

class SilentAudio final : public Engine::IAudio {
 public:
  // clock gives the current time in seconds; only its differences matter.
  explicit SilentAudio(std::function<double()> clock);

  std::optional<Engine::SoundId> LoadSound(const std::string& path) override;
  double Length(Engine::SoundId sound) const override;
  Engine::VoiceId Play(Engine::SoundId sound, float volume, bool loop) override;
  void Stop(Engine::VoiceId voice) override;
  void SetVolume(Engine::VoiceId voice, float volume) override;
  bool IsPlaying(Engine::VoiceId voice) const override;

  // From this call on, the names (SoundName) of the sounds played are kept, in order, for a
  // driver that reports them; the game itself keeps none, since they would pile up over a long
  // session.
  void KeepPlayedNames() { keepNames_ = true; }
  const std::vector<std::string>& Played() const { return played_; }

 private:
  struct Sound {
    std::string name;
    double length = 0;
  };
  struct Voice {
    Engine::SoundId sound = 0;
    double start = 0;
    bool loop = false;
  };
  bool Playing(const Voice& voice, double now) const;
  // Drops the voices that have ended, once for each time on the clock: the plays of one moment
  // (a colour bomb's dozens) then cost one sweep between them, not one each.
  void ForgetFinished();

  std::function<double()> clock_;
  std::vector<Sound> sounds_;  // SoundId - 1 indexes it
  std::unordered_map<Engine::VoiceId, Voice> voices_;
  Engine::VoiceId nextVoice_ = Engine::kNoVoice + 1;  // never reused, so stale ids stay stale
  std::optional<double> sweptAt_;
  bool keepNames_ = false;
  std::vector<std::string> played_;
};

}  // namespace Palvenor::Platform
