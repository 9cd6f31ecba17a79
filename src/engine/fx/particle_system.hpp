#pragma once
// Particles as components: ParticleSystem draws them in the world with the sprites, UiParticles
// on a canvas with its graphics. Both share the emitter, which computes each particle from its
// age when drawn, so a system that nobody looks at costs nothing. Switching one on plays it
// afresh (a pooled effect handed out again starts clean); switching it off clears it.

#include <cstdint>
#include <optional>

#include "engine/fx/particle_emitter.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Engine {

// What both particle components do; the game talks to either through it.
class ParticleControls {
 public:
  ParticleSettings& Settings() { return emitter_.settings; }
  const ParticleSettings& Settings() const { return emitter_.settings; }

  // Starts again from nothing, with a fresh seed unless one is fixed.
  void Play();
  // Stops emitting; particles in flight live out their lives.
  void Stop();
  // Removes the particles in flight.
  void Clear();
  bool IsPlaying() const { return emitter_.IsPlaying(); }
  bool IsEmitting() const;
  // Emitting, or with particles still in flight. (Not IsAlive, which tells a destroyed
  // object from a live one.)
  bool IsEffectAlive() const;
  // A fixed seed draws the same picture on every play; otherwise each play takes the next seed
  // of the particles' stream.
  void SetSeed(std::uint64_t seed) {
    fixedSeed_ = seed;
    emitter_.Reseed(seed);
  }
  std::uint64_t Seed() const { return emitter_.Seed(); }

 protected:
  ~ParticleControls() = default;
  virtual Component& Self() = 0;
  const Component& Self() const { return const_cast<ParticleControls*>(this)->Self(); }
  void DrawParticles(const DrawContext& context, const Color& tint);

  ParticleEmitter emitter_;

 private:
  const Sprite* ResolveSprite();

  std::optional<std::uint64_t> fixedSeed_;
  std::string resolvedName_;
  const Sprite* resolved_ = nullptr;
};

class ParticleSystem : public Renderer2D, public ParticleControls {
  LUMI_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) { emitter_.settings = std::move(settings); }

  void Draw(DrawContext& context) override { DrawParticles(context, Color{}); }

 protected:
  void OnEnable() override;
  void OnDisable() override { emitter_.Halt(); }
  Component& Self() override { return *this; }
};

// Particles among a canvas's graphics; its colour tints them. They never take touches.
class UiParticles : public Graphic, public ParticleControls {
  LUMI_COMPONENT(UiParticles)
 public:
  UiParticles() { raycastTarget = false; }
  explicit UiParticles(ParticleSettings settings) : UiParticles() {
    emitter_.settings = std::move(settings);
  }

  void Populate(DrawContext& context) override { DrawParticles(context, color); }
  bool HitTest(glm::vec2) const override { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override { emitter_.Halt(); }
  Component& Self() override { return *this; }
};

}  // namespace Palvenor::Engine
