/*
 * Computes each particle from its index, birth time and seed, so no per-particle motion is stored
 * between frames. Play fixes the start time and seed; the walk over births then yields index and
 * birth pairs, and Evaluate turns each pair into a position, size, rotation and colour.
 * World-space emitters alone keep some state, a ring of the transforms at birth, which Draw fills
 * before it evaluates.
 */
#include "engine/fx/particle_emitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Palvenor::Engine {

namespace {
// The shortest cycle, so that a zero duration cannot make a cycle count divide by zero.
constexpr float kMinCycle = 1e-3f;
// Keeps a runaway setting from reserving unbounded memory for world-space origins.
constexpr std::size_t kMaxRecordedBirths = 4096;
// Below this drag the closed form without drag is used, which is its limit.
constexpr float kNoDrag = 1e-4f;

// The random draws of one particle, each from its own channel.
enum Channel : std::uint64_t { kLife, kSpeed, kSize, kRotation, kDirection, kPlaceA, kPlaceB };
// Must stay at least the number of channels, so that the inputs of neighbouring particles never
// overlap: particle 2 uses 16 to 22, particle 3 starts at 24.
constexpr std::uint64_t kChannels = 8;

// Scrambles the bits with steps that can each be undone, so different inputs give different
// results. Unsigned overflow wraps here and is relied on.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A uniform draw in [0, 1) that depends only on the seed, the particle and the channel.
float Unit(std::uint64_t seed, std::uint32_t index, Channel channel) {
  // A float holds 24 significant bits exactly, so the largest draw, 16777215 / 16777216, cannot
  // round up to 1.
  constexpr int kMantissaBits = 24;
  std::uint64_t bits = Mix(seed ^ Mix(index * kChannels + channel)) >> (64 - kMantissaBits);
  return static_cast<float>(bits) / static_cast<float>(1u << kMantissaBits);
}

// Expects keys in ascending time and holds the end colours outside them. The ease of the earlier
// key shapes the stretch up to the next one.
Color ColorAt(const std::vector<ColorKeyframe>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const ColorKeyframe& a = keys[i - 1];
    float span = keys[i].time - a.time;
    float progress = span > 0 ? (t - a.time) / span : 1.f;
    return Lerp(a.color, keys[i].color, Evaluate(a.ease, progress));
  }
  return keys.back().color;
}
}  // namespace

float ParticleEmitter::CycleLength() const {
  return std::max(kMinCycle, settings.duration);
}

// A fractional product rounds up: rate 2.5 over 1 second gives 3 particles, born at 0, 0.4 and
// 0.8. The small subtraction stops float error just above a whole number from adding one more.
int ParticleEmitter::RateCount() const {
  if (settings.rate <= 0) return 0;
  return static_cast<int>(std::ceil(settings.rate * CycleLength() - 1e-4f));
}

// Also the stride between cycles' indices. With a burst of 5 and 3 from the rate, cycle 2 starts
// at index 16. A negative burst count adds nothing here, just as the birth loop skips it.
int ParticleEmitter::PerCycle() const {
  int count = RateCount();
  for (const ParticleBurst& burst : settings.bursts) count += std::max(0, burst.count);
  return count;
}

void ParticleEmitter::Play(double now, std::uint64_t seed) {
  playing_ = true;
  startedAt_ = now;
  stoppedAt_ = kNever;
  clearedAt_ = -kNever;
  recordedUpTo_ = -kNever;
  seed_ = seed;
  if (settings.space != SimulationSpace::World) return;
  // At most the particles of as many cycles as one life spans, plus the cycle under way.
  std::size_t cycles =
      settings.looping ? static_cast<std::size_t>(MaxLifetime() / CycleLength()) + 2 : 1;
  // With a 1 second cycle and lives up to 2.5 seconds, a looping emitter gets 4 cycles' worth of
  // slots.
  std::size_t capacity =
      std::min(kMaxRecordedBirths, cycles * static_cast<std::size_t>(PerCycle()));
  births_.assign(std::max<std::size_t>(1, capacity), Birth{});  // keeps its memory when replayed
}

void ParticleEmitter::Stop(double now) {
  // The earliest stop wins, so a repeated call cannot bring back births after it.
  if (playing_) stoppedAt_ = std::min(stoppedAt_, now);
}

bool ParticleEmitter::IsEmitting(double now) const {
  if (!playing_ || now >= stoppedAt_) return false;
  return settings.looping || now < startedAt_ + CycleLength();
}

bool ParticleEmitter::IsAlive(double now, const Affine2& emitterToWorld) const {
  if (IsEmitting(now)) return true;
  bool any = false;
  ForEachAlive(now, emitterToWorld, [&](const Particle&) { any = true; });
  return any;
}

void ParticleEmitter::RecordBirths(double now, const Affine2& emitterToWorld) {
  if (settings.space != SimulationSpace::World || births_.empty()) return;
  // Anything born before this bound has outlived the longest lifetime, so a long gap between calls
  // costs no extra records.
  double from = std::max(recordedUpTo_, now - MaxLifetime() - 1e-6);
  ForEachBirth(from, now, [&](std::uint32_t index, double) {
    births_[index % births_.size()] = {index, emitterToWorld};
  });
  recordedUpTo_ = now;
}

bool ParticleEmitter::Evaluate(std::uint32_t index, double birth, double now,
                               const Affine2& emitterToWorld, Particle& out) const {
  const ParticleSettings& s = settings;
  float age = static_cast<float>(now - birth);
  float life = s.lifetime.At(Unit(seed_, index, kLife));
  // Also rejects a zero lifetime, which keeps the division by life below valid.
  if (age < 0 || age >= life) return false;

  float degrees = s.directionDegrees + (Unit(seed_, index, kDirection) - 0.5f) * s.arcDegrees;
  float radians = degrees * std::numbers::pi_v<float> / 180.f;
  glm::vec2 heading{std::cos(radians), std::sin(radians)};
  float a = Unit(seed_, index, kPlaceA), b = Unit(seed_, index, kPlaceB);
  glm::vec2 origin{0, 0};
  switch (s.shape) {
    case EmitShape::Point:
      break;
    case EmitShape::Circle:
      // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
      // radius, which encloses a quarter of the disc.
      origin = heading * (s.radius * (s.onRim ? 1.f : std::sqrt(a)));
      break;
    case EmitShape::Edge:
      origin = {(a - 0.5f) * s.extent.x, 0};
      break;
    case EmitShape::Rect:
      origin = {(a - 0.5f) * s.extent.x, (b - 0.5f) * s.extent.y};
      break;
  }

  // dv/dt = gravity - drag * v, solved: how far the start velocity and gravity carry it.
  float carried = s.drag > kNoDrag ? (1 - std::exp(-s.drag * age)) / s.drag : age;
  float fallen = s.drag > kNoDrag ? (age - carried) / s.drag : age * age / 2;
  glm::vec2 flight = origin + heading * (s.speed.At(Unit(seed_, index, kSpeed)) * carried);
  float spin = s.rotation.At(Unit(seed_, index, kRotation));

  const Affine2* frame = &emitterToWorld;
  if (s.space == SimulationSpace::World && !births_.empty()) {
    const Birth& recorded = births_[index % births_.size()];
    // A slot may hold another particle's record; the emitter's present transform then stands in.
    if (recorded.index == static_cast<std::int64_t>(index)) frame = &recorded.where;
  }
  if (s.space == SimulationSpace::World) {
    // Gravity is added after the transform, so the emitter's rotation and scale do not bend it; in
    // local space it turns with the emitter.
    out.position = frame->Apply(flight) + s.gravity * fallen;
  } else {
    out.position = frame->Apply(flight + s.gravity * fallen);
  }
  float lived = age / life;
  float grow = s.sizeOverLifetime.Keys().empty() ? 1.f : s.sizeOverLifetime.Evaluate(lived);
  out.index = index;
  out.size = s.size.At(Unit(seed_, index, kSize)) * grow;
  out.rotation = spin + frame->RotationDegrees();
  out.color = s.startColor * ColorAt(s.colorOverLifetime, lived);
  return true;
}

void ParticleEmitter::Draw(const DrawContext& context, const Affine2& emitterToWorld, double now,
                           const Sprite* sprite, const Color& tint) {
  if (!playing_) return;
  // Must precede the walk, so that particles born since the last draw find their birth transform.
  RecordBirths(now, emitterToWorld);
  DrawContext own = context;
  if (settings.additive) own.blend = BlendMode::Additive;
  const float scale = emitterToWorld.Scale().x;
  const bool local = settings.space == SimulationSpace::Local;
  ForEachAlive(now, emitterToWorld, [&](const Particle& p) {
    // Local particles grow with the emitter; world ones keep their size in world units.
    float half = p.size * (local ? scale : 1.f) / 2;
    Rect r{-half, -half, 2 * half, 2 * half};
    own.SpriteRect(Affine2::FromTrs(p.position, p.rotation, {1, 1}), r, sprite, {0, 0, 1, 1},
                   p.color * tint);
  });
}

// The odd step visits every 64-bit state before repeating, so no seed recurs until then.
std::uint64_t ParticleSeeds::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  return Mix(state_);
}

// Creates the stream on first use; later calls on the same world share its state.
ParticleSeeds& ParticleSeeds::Of(World& world) {
  if (auto* seeds = world.GetSystem<ParticleSeeds>()) return *seeds;
  return world.AddSystem<ParticleSeeds>();
}

}  // namespace Palvenor::Engine
