/*
 * Turns calls on an object into voices of the world's sound bank: one main voice for the clip and
 * a list for one-shots. New sounds start only while the source is active and enabled. Volume and
 * mute are stored here and sent on to the voices already playing.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/sound_bank.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

SoundBank& AudioSource::Bank() const {
  return SoundBank::Of(GetWorld());
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  // A disabled source has stopped its voices, so the stored values simply wait for the next Play.
  if (!IsAlive() || !IsActiveAndEnabled()) return;
  SoundBank& bank = Bank();
  bank.SetVolume(voices_.main, Loudness());
  // Each shot keeps its own scale for this: volume 0.5 and scale 0.8 give 0.4.
  for (const OneShot& shot : voices_.oneShots) bank.SetVolume(shot.voice, Loudness(shot.scale));
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  SoundBank& bank = Bank();
  // The old voice stops and is forgotten first, so an empty or missing clip leaves silence.
  bank.Stop(std::exchange(voices_.main, kNoVoice));
  if (const SoundClip* sound = clip.empty() ? nullptr : bank.Find(clip))
    voices_.main = bank.Play(*sound, Loudness(), loop);
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  SoundBank& bank = Bank();
  // Finished shots are cleared out here, or the list would grow with each sound.
  std::erase_if(voices_.oneShots, [&](const OneShot& shot) { return !bank.IsPlaying(shot.voice); });
  if (const SoundClip* sound = bank.Find(name))
    voices_.oneShots.push_back({bank.Play(*sound, Loudness(volumeScale), false), volumeScale});
}

void AudioSource::Stop() {
  // Returns before looking up the bank, as this also runs when the object is destroyed.
  if (voices_.main == kNoVoice && voices_.oneShots.empty()) return;
  SoundBank& bank = Bank();
  bank.Stop(std::exchange(voices_.main, kNoVoice));
  for (const OneShot& shot : voices_.oneShots) bank.Stop(shot.voice);
  voices_.oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  return voices_.main != kNoVoice && IsAlive() && Bank().IsPlaying(voices_.main);
}

double AudioSource::ClipLength() const {
  return clip.empty() ? 0 : Bank().Length(clip);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace Palvenor::Engine
