#pragma once
// The particle simulation shared by particles in the world and on a canvas. Nothing is stepped
// frame by frame: every particle is a function of its index, its birth time and the emitter's
// seed, so drawing at a time computes the particles alive then, and an idle emitter costs
// nothing. Seeds come from a random stream of the particles' own, never the game's.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_context.hpp"

namespace Palvenor::Engine {

struct FloatRange {
  float min = 0;
  float max = 0;
  float At(float t) const { return min + (max - min) * t; }
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 1;
};

enum class EmitShape : std::uint8_t {
  Point,   // from the emitter's origin
  Circle,  // from inside a circle of the radius (or on its rim), heading outwards
  Edge,    // from a line of the extent's width along the emitter's x axis
  Rect,    // from inside a rectangle of the extent, centred
};

enum class SimulationSpace : std::uint8_t {
  Local,  // particles move with the emitter
  World,  // particles stay where they were born when the emitter moves
};

struct ParticleSettings {
  float duration = 1;  // seconds of one emission cycle
  bool looping = false;
  bool playOnEnable = true;  // so a pooled effect plays each time it is handed out
  float rate = 0;            // particles a second, spread over each cycle
  std::vector<ParticleBurst> bursts;

  FloatRange lifetime{1, 1};  // seconds
  FloatRange speed{0, 0};     // units a second
  FloatRange size{10, 10};    // units
  FloatRange rotation{0, 0};  // degrees
  Color startColor;

  EmitShape shape = EmitShape::Point;
  float radius = 0;
  bool onRim = false;
  glm::vec2 extent{0, 0};
  float directionDegrees = 90;  // the middle of the directions particles leave in
  float arcDegrees = 360;       // how wide a fan of directions around it

  glm::vec2 gravity{0, 0};          // units a second squared, in the simulation space
  float drag = 0;                   // the share of its speed a particle loses a second, roughly
  AnimationCurve sizeOverLifetime;  // factor over 0..1 of the life; none: 1
  std::vector<ColorKeyframe> colorOverLifetime;  // times 0..1 of the life; none: white

  std::string sprite;  // empty draws plain squares
  bool additive = false;
  SimulationSpace space = SimulationSpace::Local;
};

// One particle as drawn.
struct Particle {
  std::uint32_t index = 0;
  glm::vec2 position{0, 0};  // world space
  float size = 0;
  float rotation = 0;  // world degrees
  Color color;
};

class ParticleEmitter {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  void Play(double now, std::uint64_t seed);
  // Stops emitting; particles in flight live out their lives.
  void Stop(double now);
  // Removes the particles in flight; a playing emitter goes on emitting.
  void Clear(double now) { clearedAt_ = now; }
  // Stops and removes everything at once.
  void Halt() { playing_ = false; }

  bool IsPlaying() const { return playing_; }
  bool IsEmitting(double now) const;
  // Emitting, or with particles still in flight.
  bool IsAlive(double now, const Affine2& emitterToWorld) const;
  std::uint64_t Seed() const { return seed_; }
  // Redraws every particle of the play under way from another seed.
  void Reseed(std::uint64_t seed) { seed_ = seed; }

  // Calls back with every particle alive at the time, oldest cycle first.
  template <class F>
  void ForEachAlive(double now, const Affine2& emitterToWorld, F&& f) const;
  // Remembers where the emitter is for particles born since the last call (world space only).
  void RecordBirths(double now, const Affine2& emitterToWorld);
  void Draw(const DrawContext& context, const Affine2& emitterToWorld, double now,
            const Sprite* sprite, const Color& tint);

  ParticleSettings settings;

 private:
  struct Birth {
    std::int64_t index = -1;
    Affine2 where;
  };
  template <class F>
  void ForEachBirth(double from, double to, F&& f) const;
  bool Evaluate(std::uint32_t index, double birth, double now, const Affine2& emitterToWorld,
                Particle& out) const;
  int PerCycle() const;
  float MaxLifetime() const { return std::max(settings.lifetime.min, settings.lifetime.max); }
  int RateCount() const;
  float CycleLength() const;

  bool playing_ = false;
  double startedAt_ = 0;
  double stoppedAt_ = kNever;
  double clearedAt_ = -kNever;
  double recordedUpTo_ = -kNever;
  std::uint64_t seed_ = 0;
  std::vector<Birth> births_;  // a ring indexed by particle index, for world space
};

// The particles' own random stream: it hands each emitter a seed as it starts to play.
class ParticleSeeds final : public WorldSystem {
 public:
  static ParticleSeeds& Of(World& world);
  void Reseed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t Next();

 private:
  std::uint64_t state_ = 0x5EEDF1AEull;
};

template <class F>
void ParticleEmitter::ForEachBirth(double from, double to, F&& f) const {
  // Births in (from, to], within the time the emitter emitted.
  if (!playing_) return;
  const float cycle = CycleLength();
  const int perCycle = PerCycle();
  const int rateCount = RateCount();
  const double lo = std::max(from, std::max(clearedAt_, startedAt_ - 1e-9));
  const double hi = std::min(to, stoppedAt_);
  if (hi <= lo || perCycle == 0) return;
  const long lastCycle = settings.looping ? static_cast<long>((hi - startedAt_) / cycle) : 0;
  const long firstCycle = std::max(0L, static_cast<long>(std::floor((lo - startedAt_) / cycle)));
  for (long c = firstCycle; c <= lastCycle; ++c) {
    const double cycleStart = startedAt_ + static_cast<double>(c) * cycle;
    std::uint32_t index = static_cast<std::uint32_t>(c * perCycle);
    for (const ParticleBurst& burst : settings.bursts) {
      double at = cycleStart + std::clamp(burst.time, 0.f, cycle);
      for (int i = 0; i < burst.count; ++i, ++index)
        if (at > lo && at <= hi) f(index, at);
    }
    if (rateCount == 0) continue;
    const double step = 1.0 / settings.rate;
    long first = std::max(0L, static_cast<long>(std::floor((lo - cycleStart) / step)));
    long last =
        std::min<long>(rateCount - 1, static_cast<long>(std::floor((hi - cycleStart) / step)));
    for (long k = first; k <= last; ++k) {
      double at = cycleStart + static_cast<double>(k) * step;
      if (at > lo && at <= hi) f(index + static_cast<std::uint32_t>(k), at);
    }
  }
}

template <class F>
void ParticleEmitter::ForEachAlive(double now, const Affine2& emitterToWorld, F&& f) const {
  Particle particle;
  ForEachBirth(now - MaxLifetime() - 1e-6, now, [&](std::uint32_t index, double birth) {
    if (Evaluate(index, birth, now, emitterToWorld, particle)) f(particle);
  });
}

}  // namespace Palvenor::Engine
