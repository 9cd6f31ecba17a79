#pragma once
// A voice of an object: plays a named sound of the sound bank once or in a loop, or any sound
// over it as a one-shot. Its voices stop when the object is switched off or destroyed, so a
// pooled sound player that goes back to its pool falls silent, and a copy starts silent.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

class SoundBank;

class AudioSource : public Component {
  LUMI_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clipName) : clip(std::move(clipName)) {}

  std::string clip;  // the sound Play plays, by name
  bool loop = false;
  bool playOnEnable = false;

  void SetVolume(float volume);
  // A muted source plays on silently, so unmuting music resumes it where it is.
  void SetMute(bool mute);

  // Plays the clip from its start, replacing what it played before.
  void Play();
  // Plays a sound once over whatever else plays, at the source's volume times the scale.
  void PlayOneShot(std::string_view name, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();
  // Whether the clip (not a one-shot) is playing.
  bool IsPlaying() const;
  // Seconds of the clip; 0 when there is none.
  double ClipLength() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  // Voices belong to the source that started them; a copy has none.
  struct Voices {
    VoiceId main = kNoVoice;
    std::vector<OneShot> oneShots;
    Voices() = default;
    Voices(const Voices&) {}
    Voices& operator=(const Voices&) { return *this; }
  };
  SoundBank& Bank() const;
  float Loudness(float scale = 1) const { return mute_ ? 0.f : volume_ * scale; }
  void ApplyVolume();

  float volume_ = 1;
  bool mute_ = false;
  Voices voices_;
};

}  // namespace Palvenor::Engine
