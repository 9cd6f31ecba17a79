/*
 * Keeps the books of a mixer without making any sound: loading stores a name and a length, playing
 * records a start time, and each query compares that start with the clock. An ended voice stays in
 * the map until a later Play sweeps it out or Stop erases it.
 */
#include "platform/sdl/silent_audio.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "platform/sdl/sound_length.hpp"

namespace Palvenor::Platform {

std::string SoundName(const std::string& path) {
  const std::string file = std::filesystem::path(path).filename().string();
  // Without a dot, find gives npos and the whole name is kept.
  return file.substr(0, file.find('.'));
}

SilentAudio::SilentAudio(std::function<double()> clock) : clock_(std::move(clock)) {}

std::optional<Engine::SoundId> SilentAudio::LoadSound(const std::string& path) {
  const std::optional<double> length = SoundFileLength(path);
  if (!length) {
    Engine::Log::Error("Cannot read sound {}", path);
    return std::nullopt;
  }
  sounds_.push_back({SoundName(path), *length});
  // Taken after the push, so the first sound gets 1 and 0, which Play refuses, is never given out.
  return static_cast<Engine::SoundId>(sounds_.size());
}

double SilentAudio::Length(Engine::SoundId sound) const {
  if (sound == 0 || sound > sounds_.size()) return 0;
  return sounds_[sound - 1].length;
}

Engine::VoiceId SilentAudio::Play(Engine::SoundId sound, float volume, bool loop) {
  if (sound == 0 || sound > sounds_.size()) return Engine::kNoVoice;
  ForgetFinished();
  if (keepNames_) played_.push_back(sounds_[sound - 1].name);
  const Engine::VoiceId id = nextVoice_++;
  voices_.emplace(id, Voice{sound, clock_(), loop});
  return id;
}

void SilentAudio::Stop(Engine::VoiceId voice) {
  voices_.erase(voice);
}

void SilentAudio::SetVolume(Engine::VoiceId, float) {}

bool SilentAudio::IsPlaying(Engine::VoiceId voice) const {
  auto found = voices_.find(voice);
  return found != voices_.end() && Playing(found->second, clock_());
}

bool SilentAudio::Playing(const Voice& voice, double now) const {
  // A 1.5 second sound started at 10.0 still plays at 11.4 and has ended at 11.5; a loop ends only
  // through Stop.
  return voice.loop || now - voice.start < Length(voice.sound);
}

void SilentAudio::ForgetFinished() {
  // A voice kept a little longer changes no answer: IsPlaying works its end out from the clock.
  const double now = clock_();
  // Empty before the first Play, which therefore sweeps.
  if (sweptAt_ == now) return;
  sweptAt_ = now;
  std::erase_if(voices_, [&](const auto& entry) { return !Playing(entry.second, now); });
}

}  // namespace Palvenor::Platform
