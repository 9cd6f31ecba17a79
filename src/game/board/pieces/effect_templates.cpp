#include "game/board/pieces/effect_templates.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/color_bomb_rays.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::AnimationClip;
using Engine::Color;
using Engine::Ease;
using Engine::GameObject;
using Engine::ParticleSettings;

// Each gem's shards carry a light of its own colour, the gem art's highlight.
constexpr Color kGlints[] = {Color::FromHex(0xc4ecff), Color::FromHex(0xd0ffc2),
                             Color::FromHex(0xffe3ad), Color::FromHex(0xf3d4ff),
                             Color::FromHex(0xffc9cf), Color::FromHex(0xfffbd0)};
constexpr Color kWarmLight = Color::FromHex(0xfff3b0);
// A bomb gem's fuse burns hot orange, and its smoke is the dusk's violet grey.
constexpr Color kFuseFire = Color::FromHex(0xff7a2e);
constexpr Color kFuseSmoke = Color::FromHex(0x5a4a78);

// A gem's burst: shards thrown out and falling, a puff of dust and a few sparkles.
constexpr int kShards = 10;
constexpr int kBombGemShards = 16;
constexpr float kShardSpeedMin = 260, kShardSpeedMax = 560;
constexpr float kShardSizeMin = 26, kShardSizeMax = 44;
constexpr float kShardLifeMin = 0.35f, kShardLifeMax = 0.6f;
constexpr float kShardFall = -1100;
constexpr float kPuffSize = 120;
constexpr float kPuffLife = 0.35f;
// A whole board bursting at once raises a haze of puffs, not a fog.
constexpr float kPuffOpacity = 0.35f;
// Sparkles are small, so that a board's worth of bursts glitters rather than glares.
constexpr int kSparkles = 4;
constexpr float kSparkleSize = 34;
constexpr float kSparkleReach = 50;
constexpr float kBurstSeconds = 0.7f;
// A stripe's beam flares along its cell and dies away. Many fire together when a colour bomb
// meets a stripe, so a beam is a warm line rather than a white band: laid side by side they
// still leave the board to be seen between them.
constexpr float kBeamSeconds = 0.32f;
constexpr float kBeamFlare = 0.6f;
constexpr float kBeamLight = 0.6f;
constexpr Color kBeamGold = Color::FromHex(0xffd27a);
// The wrapped blast's ring grows past the 3 x 3 square it clears; its glow is dim, as a dozen
// may go off at once.
constexpr float kRingSeconds = 0.45f;
constexpr float kRingFrom = 0.3f, kRingTo = 1.4f;
constexpr float kRingLight = 0.55f;
constexpr float kBlastGlow = 0.3f;
// The colour bomb's glow, dimmer than a full light: it shows where the bomb went off.
constexpr float kBombGlow = 0.5f;
// Two colour bombs shake the whole board.
constexpr float kBigRingTo = 5;
constexpr float kBigSeconds = 0.7f;
constexpr float kGlowSize = 220;
// A scarab's shell cracks into shards and a few glints of its colour.
constexpr int kScarabShards = 8;
// A bomb gem that runs out: a ring past its neighbours, a flash, embers and smoke.
constexpr float kFuseRingTo = 2.2f;
constexpr float kFuseSeconds = 0.8f;
constexpr int kFuseEmbers = 10;
// A new special piece lands with a ring of sparkles in a faint light: a colour bomb's
// combination makes a dozen at once.
constexpr int kSpawnSparkles = 6;
constexpr float kSpawnSeconds = 0.6f;
constexpr float kSpawnGlow = 0.4f;

Engine::ParticleSystem& Particles(GameObject& parent, const char* name, ParticleSettings settings) {
  auto& object = parent.GetWorld().CreateObject(name, &parent);
  auto& particles = object.AddComponent<Engine::ParticleSystem>(std::move(settings));
  particles.SetSortingLayer(kEffectsLayer);
  return particles;
}

ParticleSettings Fading(std::string sprite, Color color) {
  ParticleSettings s;
  s.sprite = std::move(sprite);
  s.startColor = color;
  s.colorOverLifetime = {{0, Color{}}, {0.6f, Color{}}, {1, Color{}.WithAlpha(0)}};
  return s;
}

void Shards(GameObject& root, CandyColor color, int count) {
  ParticleSettings s = Fading(fmt::format("Fx/Shard{}", Engine::EnumName(color)), Color{});
  s.bursts = {{0, count}};
  s.speed = {kShardSpeedMin, kShardSpeedMax};
  s.size = {kShardSizeMin, kShardSizeMax};
  s.lifetime = {kShardLifeMin, kShardLifeMax};
  s.rotation = {0, 360};
  s.gravity = {0, kShardFall};
  s.space = Engine::SimulationSpace::World;
  s.sizeOverLifetime = {{0, 1}, {1, 0.4f}};
  Particles(root, "Shards", std::move(s));
}

void Puff(GameObject& root, Color tint) {
  ParticleSettings s = Fading("Fx/Puff", tint.WithAlpha(kPuffOpacity));
  s.bursts = {{0, 1}};
  s.size = {kPuffSize, kPuffSize};
  s.lifetime = {kPuffLife, kPuffLife};
  s.sizeOverLifetime = {{0, 0.5f, Ease::OutQuad}, {1, 1.3f}};
  Particles(root, "Puff", std::move(s));
}

void Sparkles(GameObject& root, Color tint, int count, float reach) {
  ParticleSettings s = Fading("Fx/Sparkle", tint);
  s.bursts = {{0, count}};
  s.shape = Engine::EmitShape::Circle;
  s.radius = reach;
  s.speed = {20, 60};
  s.size = {kSparkleSize * 0.6f, kSparkleSize};
  s.lifetime = {0.3f, 0.55f};
  s.additive = true;
  s.sizeOverLifetime = {{0, 0.2f, Ease::OutQuad}, {0.3f, 1}, {1, 0}};
  Particles(root, "Sparkles", std::move(s));
}

// A picture that plays one clip each time the effect is handed out.
Engine::SpriteRenderer& Flash(GameObject& object, std::string sprite, AnimationClip clip) {
  auto& picture = object.AddComponent<Engine::SpriteRenderer>(std::move(sprite));
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetAdditive(true);
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("Play", std::move(clip));
  object.AddComponent<Engine::Animator>(std::move(controller));
  return picture;
}

void ReturnsAfter(GameObject& root, float seconds) {
  root.AddComponent<Core::AutoKillPooled>().time = seconds;
}

void BuildBurst(GameObject& root, CandyColor color, int shards) {
  Shards(root, color, shards);
  Puff(root, kGlints[static_cast<int>(color)]);
  Sparkles(root, kGlints[static_cast<int>(color)], kSparkles, kSparkleReach);
  ReturnsAfter(root, kBurstSeconds);
}

void BuildBeam(GameObject& root, const char* sprite, bool horizontal) {
  const glm::vec2 thin = horizontal ? glm::vec2{1, 0.2f} : glm::vec2{0.2f, 1};
  const glm::vec2 flare = horizontal ? glm::vec2{1, kBeamFlare} : glm::vec2{kBeamFlare, 1};
  const glm::vec2 gone = horizontal ? glm::vec2{1, 0} : glm::vec2{0, 1};
  Flash(root, sprite,
        AnimationClip("Beam", kBeamSeconds)
            .Scale("", {{0, thin, Ease::OutQuad},
                        {kBeamSeconds * 0.3f, flare, Ease::InQuad},
                        {kBeamSeconds, gone}})
            .Fade("", {{0, kBeamLight},
                       {kBeamSeconds * 0.5f, kBeamLight, Ease::InQuad},
                       {kBeamSeconds, 0}}))
      .SetColor(kBeamGold);
  ReturnsAfter(root, kBeamSeconds);
}

AnimationClip Ring(float to, float seconds, float light = 1) {
  return AnimationClip("Ring", seconds)
      .Scale("", {{0, kRingFrom, Ease::OutCubic}, {seconds, to}})
      .Fade("", {{0, light}, {seconds * 0.4f, 0.9f * light, Ease::InQuad}, {seconds, 0}});
}

// A soft light that swells and fades, from `light` of full strength.
void Glow(GameObject& root, Color tint, float seconds, float light = 1) {
  auto& glow = root.GetWorld().CreateObject("Glow", &root);
  Flash(glow, "Fx/Glow",
        AnimationClip("Glow", seconds)
            .Scale("", {{0, 0.5f, Ease::OutQuad}, {seconds * 0.3f, 1.2f}, {seconds, 1.6f}})
            .Fade("", {{0, light}, {seconds, 0}}))
      .SetSize({kGlowSize, kGlowSize});
  glow.GetComponent<Engine::SpriteRenderer>()->SetColor(tint);
}

void BuildShockRing(GameObject& root, float to, float seconds) {
  auto& ring = root.GetWorld().CreateObject("Ring", &root);
  Flash(ring, "Fx/ShockRing", Ring(to, seconds, kRingLight)).SetColor(kBeamGold);
  Glow(root, kWarmLight, seconds, kBlastGlow);
  ReturnsAfter(root, seconds);
}

void BuildFuseBlast(GameObject& root) {
  auto& ring = root.GetWorld().CreateObject("Ring", &root);
  Flash(ring, "Fx/ShockRing", Ring(kFuseRingTo, kFuseSeconds)).SetColor(kFuseFire);
  Glow(root, kFuseFire, kFuseSeconds);
  Puff(root, kFuseSmoke);
  Sparkles(root, kWarmLight, kFuseEmbers, kCellSize);
  ReturnsAfter(root, kFuseSeconds);
}

// The bomb's own light is soft and warm; what it takes, its rays show (ColorBombRays).
void BuildRays(GameObject& root) {
  root.AddComponent<ColorBombRays>();
  Glow(root, kWarmLight, ColorBombRays::kSeconds, kBombGlow);
  Sparkles(root, kWarmLight, kSpawnSparkles, kCellSize);
  ReturnsAfter(root, ColorBombRays::kSeconds);
}

void BuildSpawn(GameObject& root) {
  Sparkles(root, kWarmLight, kSpawnSparkles, kCellSize / 2);
  Glow(root, kWarmLight, kSpawnSeconds, kSpawnGlow);
  ReturnsAfter(root, kSpawnSeconds);
}

}  // namespace

Engine::Color GlintOf(CandyColor color) {
  return kGlints[static_cast<int>(color)];
}

std::string BurstTemplate(CandyColor color) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(color));
}
std::string BombGemBurstTemplate(CandyColor color) {
  return fmt::format("Fx/{}BombGemBurst", Engine::EnumName(color));
}
std::string ScarabBurstTemplate(CandyColor color) {
  return fmt::format("Fx/{}ScarabBurst", Engine::EnumName(color));
}

Engine::ParticleSystem& AddParticles(GameObject& parent, const char* name,
                                     ParticleSettings settings) {
  return Particles(parent, name, std::move(settings));
}
ParticleSettings FadingParticles(std::string sprite, Color color) {
  return Fading(std::move(sprite), color);
}
void AddPuff(GameObject& root, Color tint) {
  Puff(root, tint);
}
void AddSparkles(GameObject& root, Color tint, int count, float reach) {
  Sparkles(root, tint, count, reach);
}

void RegisterEffectTemplates(Engine::World& world) {
  for (const CandyColor color : Engine::EnumValues<CandyColor>()) {
    world.RegisterTemplate(BurstTemplate(color),
                           [color](GameObject& root) { BuildBurst(root, color, kShards); });
    world.RegisterTemplate(BombGemBurstTemplate(color),
                           [color](GameObject& root) { BuildBurst(root, color, kBombGemShards); });
    world.RegisterTemplate(ScarabBurstTemplate(color),
                           [color](GameObject& root) { BuildBurst(root, color, kScarabShards); });
  }
  world.RegisterTemplate(kHorizontalBeamTemplate,
                         [](GameObject& root) { BuildBeam(root, "Fx/BeamH", true); });
  world.RegisterTemplate(kVerticalBeamTemplate,
                         [](GameObject& root) { BuildBeam(root, "Fx/BeamV", false); });
  world.RegisterTemplate(kShockRingTemplate,
                         [](GameObject& root) { BuildShockRing(root, kRingTo, kRingSeconds); });
  world.RegisterTemplate(kBigBombTemplate,
                         [](GameObject& root) { BuildShockRing(root, kBigRingTo, kBigSeconds); });
  world.RegisterTemplate(kColorBombRaysTemplate, BuildRays);
  world.RegisterTemplate(kSpawnTemplate, BuildSpawn);
  world.RegisterTemplate(kBombGemFuseBlastTemplate, BuildFuseBlast);
}

namespace {
constexpr int kChips = 9;
constexpr float kChipSpeedMin = 220, kChipSpeedMax = 480;
constexpr float kChipSizeMin = 18, kChipSizeMax = 34;
constexpr float kChipFall = -1000;
constexpr float kChipBurstSeconds = 0.7f;
constexpr int kChipSparkles = 5;
}  // namespace

void BuildChipBurst(Engine::GameObject& root, Engine::Color tint) {
  Engine::ParticleSettings s = FadingParticles("Fx/Chip", tint);
  s.bursts = {{0, kChips}};
  s.speed = {kChipSpeedMin, kChipSpeedMax};
  s.size = {kChipSizeMin, kChipSizeMax};
  s.lifetime = {0.35f, 0.6f};
  s.rotation = {0, 360};
  s.gravity = {0, kChipFall};
  s.space = Engine::SimulationSpace::World;
  s.sizeOverLifetime = {{0, 1}, {1, 0.4f}};
  AddParticles(root, "Chips", std::move(s));
  AddPuff(root, tint);
  AddSparkles(root, tint, kChipSparkles, kCellSize / 2);
  root.AddComponent<Core::AutoKillPooled>().time = kChipBurstSeconds;
}

void BuildGlint(Engine::GameObject& root, Engine::Color tint, float seconds) {
  AddPuff(root, tint);
  AddSparkles(root, tint, 2 * kChipSparkles, kCellSize / 2);
  root.AddComponent<Core::AutoKillPooled>().time = seconds;
}

namespace {
// A spark flies for half a second and fades out on the gem it lands on.
constexpr float kSparkSeconds = 0.7f;
constexpr float kSparkSize = 64;
constexpr float kTrailRate = 40;
// The charged glow breathes round the block for as long as it stays charged.
constexpr float kChargedGlowSize = 170;
constexpr float kGlowCycle = 0.8f;
}  // namespace

// A soft halo that swells and settles in a loop, with sparkles rising from it; it stays until
// the generator hands it back at the turn's end.
void BuildChargedGlow(Engine::GameObject& root, Engine::Color tint) {
  Engine::ParticleSettings halo = FadingParticles("Fx/Glow", tint.WithAlpha(0.8f));
  halo.looping = true;
  halo.duration = kGlowCycle;
  halo.rate = 2 / kGlowCycle;
  halo.size = {kChargedGlowSize, kChargedGlowSize};
  halo.lifetime = {kGlowCycle, kGlowCycle};
  halo.additive = true;
  halo.sizeOverLifetime = {{0, 0.7f, Engine::Ease::InOutQuad}, {0.5f, 1}, {1, 0.8f}};
  halo.colorOverLifetime = {{0, Engine::Color{}.WithAlpha(0)},
                            {0.4f, Engine::Color{}},
                            {1, Engine::Color{}.WithAlpha(0)}};
  AddParticles(root, "Halo", std::move(halo));
  Engine::ParticleSettings rise = FadingParticles("Fx/Sparkle", tint);
  rise.looping = true;
  rise.rate = 6;
  rise.shape = Engine::EmitShape::Circle;
  rise.radius = kCellSize * 0.4f;
  rise.speed = {30, 70};
  rise.directionDegrees = 90;
  rise.arcDegrees = 40;
  rise.size = {14, 24};
  rise.lifetime = {0.5f, 0.8f};
  rise.additive = true;
  rise.sizeOverLifetime = {{0, 0.2f, Engine::Ease::OutQuad}, {0.3f, 1}, {1, 0}};
  AddParticles(root, "Rise", std::move(rise));
}

// A bright spark with a trail of sparkles; it fades out shortly after it lands.
void BuildSpark(Engine::GameObject& root, Engine::Color tint, std::string sprite) {
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(std::move(sprite));
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetSize({kSparkSize, kSparkSize});
  picture.SetColor(tint);
  picture.SetAdditive(true);
  Engine::ParticleSettings trail = FadingParticles("Fx/Sparkle", tint);
  trail.looping = true;
  trail.rate = kTrailRate;
  trail.size = {10, 20};
  trail.lifetime = {0.2f, 0.35f};
  trail.additive = true;
  trail.space = Engine::SimulationSpace::World;
  trail.sizeOverLifetime = {{0, 1}, {1, 0}};
  AddParticles(root, "Trail", std::move(trail));
  root.AddComponent<Core::AutoKillPooled>().time = kSparkSeconds;
}

}  // namespace Palvenor::Game::Common
