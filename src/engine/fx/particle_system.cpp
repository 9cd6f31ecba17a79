/*
 * Drives an emitter from the world's clock, so playing, stopping, querying and drawing share one
 * time. Drawing also takes the owner's transform and a sprite cached by name.
 */
#include "engine/fx/particle_system.hpp"

#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

void ParticleControls::Play() {
  World& world = Self().GetWorld();
  // With a fixed seed the world's stream is left untouched; otherwise this play takes its next
  // seed.
  emitter_.Play(world.Time(), fixedSeed_ ? *fixedSeed_ : ParticleSeeds::Of(world).Next());
}

void ParticleControls::Stop() {
  emitter_.Stop(Self().GetWorld().Time());
}
void ParticleControls::Clear() {
  emitter_.Clear(Self().GetWorld().Time());
}

bool ParticleControls::IsEmitting() const {
  return emitter_.IsEmitting(Self().GetWorld().Time());
}

bool ParticleControls::IsEffectAlive() const {
  const Component& self = Self();
  return emitter_.IsAlive(self.GetWorld().Time(), self.GetTransform().LocalToWorld());
}

const Sprite* ParticleControls::ResolveSprite() {
  const std::string& name = emitter_.settings.sprite;
  if (name.empty()) return nullptr;
  // A failed lookup is remembered too, so the search runs again only after the name changes.
  if (name != resolvedName_) {
    resolvedName_ = name;
    auto* render = Self().GetWorld().GetSystem<RenderSystem>();
    resolved_ = render ? render->Sprites().Find(name) : nullptr;
  }
  return resolved_;
}

void ParticleControls::DrawParticles(const DrawContext& context, const Color& tint) {
  if (!emitter_.IsPlaying()) return;
  const Sprite* sprite = ResolveSprite();
  // An empty name still draws, with a null sprite; a name that finds nothing draws nothing.
  if (!sprite && !emitter_.settings.sprite.empty()) return;  // the atlas has logged it
  Component& self = Self();
  emitter_.Draw(context, self.GetTransform().LocalToWorld(), self.GetWorld().Time(), sprite, tint);
}

void ParticleSystem::OnEnable() {
  if (Settings().playOnEnable) Play();
}

void UiParticles::OnEnable() {
  if (Settings().playOnEnable) Play();
}

}  // namespace Palvenor::Engine
