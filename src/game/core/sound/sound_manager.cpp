/*
 * Turns a sound's name into a clip and plays the clip on a pooled SoundFx. PlaySound and PlayTake
 * look the name up in nameToSound_ and meet in PlayClip, which takes a player from the pool on the
 * manager's own object and sets its volume before starting it. The switches are stored
 * preferences: effects read theirs at each play, while the music player is told directly when its
 * switch changes.
 */
#include "game/core/sound/sound_manager.hpp"

#include "engine/audio/sound_bank.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/core/sound/sound_fx.hpp"
#include "game/core/sound/sound_switches.hpp"

namespace Palvenor::Core {

Engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
  if (!Engine::KeepFirstInstance(*this, instance)) return;
  GetWorld().DontDestroyOnLoad(GetGameObject());
  // The table is ready before anything starts, so a coin credited in the first frame is heard.
  for (const std::string& clip : sounds) nameToSound_.try_emplace(clip, clip);
}

void SoundManager::Start() {
  // Called for its side effect: it fills bgMusic when the music's object can be found already.
  Music();
}

ObjectPool* SoundManager::Pool() const {
  return GetComponent<ObjectPool>();
}

BackgroundMusic* SoundManager::Music() {
  // Looked up again while missing: the music's object may belong to a scene loaded later.
  if (!bgMusic) {
    Engine::GameObject* object = GetWorld().Find(BackgroundMusic::kObjectName);
    bgMusic = object ? object->GetComponent<BackgroundMusic>() : nullptr;
  }
  return bgMusic.TryGet();
}

void SoundManager::PlaySound(std::string_view soundName, bool loop) {
  auto it = nameToSound_.find(soundName);
  if (it == nameToSound_.end()) {
    // A name that no list gives the table would be silent for ever: say so.
    Engine::Log::Error("No sound is named \"{}\"", soundName);
    return;
  }
  PlayClip(it->second, loop);
}

void SoundManager::PlayTake(std::string_view soundName, int take) {
  auto it = nameToSound_.find(soundName);
  // Unlike PlaySound, this passes over an unknown name without logging it.
  if (it == nameToSound_.end()) return;
  PlayClip(Engine::SoundBank::Of(GetWorld()).Take(it->second, take), false);
}

void SoundManager::PlayClip(const std::string& clip, bool loop) {
  if (!SoundEffectsOn() || clip.empty()) return;
  // The switch and the clip are checked before the pool is asked, so a play that cannot sound
  // takes no player out.
  if (!Engine::SoundBank::Of(GetWorld()).Find(clip)) return;
  ObjectPool* pool = Pool();
  if (!pool) return;
  auto* fx = pool->GetObject().GetComponent<SoundFx>();
  if (!fx || !fx->audioSource) return;
  fx->audioSource->SetVolume(ShareOfBurst(clip, *fx->audioSource));
  fx->Play(clip, loop);
}

// Returns the new copy's volume and brings the frame's earlier copies of the clip down to it: the
// first gets 1, a second sets both to 0.5, and a fourth sets all to 0.25.
float SoundManager::ShareOfBurst(const std::string& clip, Engine::AudioSource& source) {
  const std::uint64_t frame = GetWorld().FrameCount();
  if (frame != burstFrame_) {
    burst_.clear();
    burstFrame_ = frame;
  }
  auto& copies = burst_[clip];
  copies.emplace_back(&source);
  const float share = 1.0f / static_cast<float>(copies.size());
  for (auto& copy : copies)
    if (copy && copy.Get() != &source) copy->SetVolume(share);
  return share;
}

void SoundManager::StopSound(std::string_view soundName) {
  auto it = nameToSound_.find(soundName);
  if (it == nameToSound_.end()) return;
  for (SoundFx* fx : GetGameObject().GetComponentsInChildren<SoundFx>())
    if (fx->Clip() == it->second) fx->DisableSoundFx();
}

void SoundManager::AddSounds(const std::vector<std::string>& soundsToAdd) {
  // A duplicate is logged, and the entry already there stays.
  for (const std::string& clip : soundsToAdd)
    if (!nameToSound_.try_emplace(clip, clip).second)
      Engine::Log::Error("The sound {} is in the sound table already", clip);
}

void SoundManager::RemoveSounds(const std::vector<std::string>& soundsToRemove) {
  // Entries go by name, whichever list added them.
  for (const std::string& clip : soundsToRemove) nameToSound_.erase(clip);
}

bool SoundManager::HasSound(std::string_view soundName) const {
  return nameToSound_.contains(soundName);
}

void SoundManager::SetSoundEnabled(bool soundEnabled) {
  Engine::Prefs().SetInt(kSoundEnabledKey, soundEnabled ? kSwitchOn : kSwitchOff);
}

void SoundManager::SetMusicEnabled(bool musicEnabled) {
  Engine::Prefs().SetInt(kMusicEnabledKey, musicEnabled ? kSwitchOn : kSwitchOff);
  if (BackgroundMusic* music = Music()) music->SetMuted(!musicEnabled);
}

void SoundManager::ToggleSound() {
  const auto stored = Engine::Prefs().GetInt(kSoundEnabledKey, kSwitchOff);
  // With 0 and 1 as the stored values, the subtraction swaps them.
  Engine::Prefs().SetInt(kSoundEnabledKey, kSwitchOn - stored);
}

void SoundManager::ToggleMusic() {
  const auto stored = Engine::Prefs().GetInt(kMusicEnabledKey, kSwitchOff);
  Engine::Prefs().SetInt(kMusicEnabledKey, kSwitchOn - stored);
  // The stored value is the one from before the toggle, so 1 means the music has just been
  // switched off.
  if (BackgroundMusic* music = Music()) music->SetMuted(stored == kSwitchOn);
}

}  // namespace Palvenor::Core
