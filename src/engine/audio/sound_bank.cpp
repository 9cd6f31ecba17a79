#include "engine/audio/sound_bank.hpp"

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

namespace {
constexpr const char* kExtensions[] = {".wav", ".ogg"};
}

SoundBank& SoundBank::Of(World& world) {
  if (auto* bank = world.GetSystem<SoundBank>()) return *bank;
  return world.AddSystem<SoundBank>(world.Services().audio, std::filesystem::path("Sounds"));
}

const SoundClip* SoundBank::Find(std::string_view name) {
  if (!audio_) return nullptr;
  if (auto it = clips_.find(name); it != clips_.end()) return it->second ? &*it->second : nullptr;
  std::optional<SoundClip> clip;
  for (const char* extension : kExtensions) {
    std::filesystem::path path = folder_ / (std::string(name) + extension);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    if (auto id = audio_->LoadSound(path.string()))
      clip = SoundClip{std::string(name), *id, audio_->Length(*id)};
    break;
  }
  if (!clip) Log::Error("Missing sound {}", name);
  auto [it, _] = clips_.emplace(std::string(name), std::move(clip));
  return it->second ? &*it->second : nullptr;
}

double SoundBank::Length(std::string_view name) {
  const SoundClip* clip = Find(name);
  return clip ? clip->length : 0;
}

VoiceId SoundBank::Play(const SoundClip& clip, float volume, bool loop) {
  if (!audio_) return kNoVoice;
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
