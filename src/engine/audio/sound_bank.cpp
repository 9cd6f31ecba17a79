/*
 * Looks up sound files by name, loads each through the audio device once and passes voice calls on
 * to it. Find remembers hits and misses alike, while Take only works out a name, which the caller
 * then gives to Find. Without a device, or for kNoVoice, the voice calls do nothing.
 */
#include "engine/audio/sound_bank.hpp"

#include <algorithm>
#include <system_error>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

namespace {
constexpr const char* kExtensions[] = {".wav", ".ogg"};

// A take after the first: the sound's name and the take's number from 2, "Trellowin.2".
std::string TakeName(std::string_view name, int number) {
  return std::string(name) + "." + std::to_string(number);
}
}  // namespace

SoundBank& SoundBank::Of(World& world) {
  if (auto* bank = world.GetSystem<SoundBank>()) return *bank;
  return world.AddSystem<SoundBank>(world.Services().audio, std::filesystem::path("Sounds"));
}

const SoundClip* SoundBank::Find(std::string_view name) {
  if (!audio_) return nullptr;
  // Map entries stay where they are as others are added, so a pointer handed out earlier remains
  // valid.
  if (auto it = clips_.find(name); it != clips_.end()) return it->second ? &*it->second : nullptr;
  std::optional<SoundClip> clip;
  for (const char* extension : kExtensions) {
    std::filesystem::path path = folder_ / (std::string(name) + extension);
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    if (auto id = audio_->LoadSound(path.string()))
      clip = SoundClip{std::string(name), *id, audio_->Length(*id)};
    // The first file found settles the matter, so .wav goes before .ogg.
    break;
  }
  if (!clip) Log::Error("Missing sound {}", name);
  auto [it, _] = clips_.emplace(std::string(name), std::move(clip));
  return it->second ? &*it->second : nullptr;
}

std::string SoundBank::Take(std::string_view name, int take) {
  auto it = takes_.find(name);
  if (it == takes_.end()) {
    // The plain name counts as one take without a look at the disk, so the count is at least 1 and
    // the clamp below has a valid range. Counting stops at the first gap: with takes 2 and 4
    // present, the count is 2.
    int count = 1;
    auto exists = [&](const std::string& file) {
      std::error_code error;
      for (const char* extension : kExtensions)
        if (std::filesystem::is_regular_file(folder_ / (file + extension), error)) return true;
      return false;
    };
    while (exists(TakeName(name, count + 1))) ++count;
    it = takes_.emplace(std::string(name), count).first;
  }
  // With 3 takes, asking for 5 gives index 2, named with ".3"; a negative number gives the plain
  // name.
  const int chosen = std::clamp(take, 0, it->second - 1);
  return chosen == 0 ? std::string(name) : TakeName(name, chosen + 1);
}

double SoundBank::Length(std::string_view name) {
  const SoundClip* clip = Find(name);
  return clip ? clip->length : 0;
}

VoiceId SoundBank::Play(const SoundClip& clip, float volume, bool loop) {
  if (!audio_) return kNoVoice;
  // The listener is told before the device starts the sound, and the name it gets is only a view
  // into the clip.
  if (listener_) listener_({clip.name, volume, loop});
  return audio_->Play(clip.id, volume, loop);
}

void SoundBank::Stop(VoiceId voice) {
  if (audio_ && voice != kNoVoice) audio_->Stop(voice);
}

void SoundBank::SetVolume(VoiceId voice, float volume) {
  if (audio_ && voice != kNoVoice) audio_->SetVolume(voice, volume);
}

bool SoundBank::IsPlaying(VoiceId voice) const {
  return audio_ && voice != kNoVoice && audio_->IsPlaying(voice);
}

}  // namespace Palvenor::Engine
