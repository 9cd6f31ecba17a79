/*
 * A play starts the clip and a timer that ends in DisableSoundFx, which looks for the pool on the
 * parent object.
 */
#include "game/core/sound/sound_fx.hpp"

#include "engine/core/world.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Core {

namespace {
// Clip returns a reference, so its empty answer must outlive the call.
const std::string kNoClip;
}

void SoundFx::Awake() {
  audioSource = GetComponent<Engine::AudioSource>();
}

void SoundFx::Play(const std::string& clip, bool loop) {
  if (clip.empty() || !audioSource) return;
  audioSource->clip = clip;
  audioSource->loop = loop;
  audioSource->Play();
  // A new play replaces the timer of the one before; a clip of 1.5 seconds gets a timer of 1.6.
  returnTimer_->Kill();
  *returnTimer_ = GetWorld().Tweens().DelayedCall(
      audioSource->ClipLength() + kReturnMargin, [this] { DisableSoundFx(); }, this);
}

void SoundFx::DisableSoundFx() {
  Engine::GameObject* parent = GetGameObject().Parent();
  auto* pool = parent ? parent->GetComponent<ObjectPool>() : nullptr;
  if (pool) {
    pool->ReturnObject(GetGameObject());
  } else {
    GetGameObject().SetActive(false);
  }
}

const std::string& SoundFx::Clip() const {
  return audioSource ? audioSource->clip : kNoClip;
}

void SoundFx::OnDisable() {
  returnTimer_->Kill();
}

}  // namespace Palvenor::Core
