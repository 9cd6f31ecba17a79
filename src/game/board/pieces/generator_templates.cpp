#include "game/board/pieces/generator_templates.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/lamp_activated.hpp"
#include "game/board/pieces/piece_motion.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::GameObject;
using Engine::ParticleSettings;
using enum SpecialBlockType;

constexpr int kGeneratorsOfAKind = 6;
constexpr int kLampCandiesOfAColour = 9;
constexpr int kEffectsOfAKind = 6;
constexpr int kFlightsOfAKind = 9;

// The lamp burns a warm amber; the bonus generators glow in the colours of what they make.
constexpr Color kLampLight = Color::FromHex(0xffc34a);
constexpr Color kStripeLight = Color::FromHex(0x7ad8ff);
constexpr Color kWrapLight = Color::FromHex(0xff8ad0);
constexpr Color kDoubleLight = Color::FromHex(0xc9a0ff);

struct GeneratorKind {
  SpecialBlockType type;
  PoolRef TilePool::*pool;
  // Whether it is the stage that a hit charges.
  bool last;
  Color light;
};

const GeneratorKind kGenerators[] = {
    {Lamp, &TilePool::lampPool, false, kLampLight},
    {LampActive, &TilePool::lampActivePool, false, kLampLight},
    {LampActive2, &TilePool::lampActive2Pool, true, kLampLight},
    {BonusGenerator, &TilePool::bonusGenerator, false, kStripeLight},
    {BonusGeneratorActivated, &TilePool::bonusGeneratorActivated, false, kStripeLight},
    {BonusGeneratorActivated2, &TilePool::bonusGeneratorActivated2, true, kStripeLight},
    {BonusBombGenerator, &TilePool::bonusBombGenerator, false, kWrapLight},
    {BonusBombGeneratorActivated, &TilePool::bonusBombGeneratorActivated, false, kWrapLight},
    {BonusBombGeneratorActivated2, &TilePool::bonusBombGeneratorActivated2, true, kWrapLight},
    {BonusDoubleGenerator, &TilePool::bonusDoubleGenerator, false, kDoubleLight},
    {BonusDoubleGeneratorActivated, &TilePool::bonusDoubleGeneratorActivated, false, kDoubleLight},
    {BonusDoubleGeneratorActivated2, &TilePool::bonusDoubleGeneratorActivated2, true, kDoubleLight},
};

// The stage bursts; the three bonus generator families share theirs.
struct StageBurst {
  PoolRef FxPool::*pool;
  const char* name;
  Color tint;
};

const StageBurst kStageBursts[] = {
    {&FxPool::lampExplosion, "Fx/LampBurst", kLampLight},
    {&FxPool::lampActiveExplosion, "Fx/LampActiveBurst", kLampLight},
    {&FxPool::lampActive2Explosion, "Fx/LampActive2Burst", kLampLight},
    {&FxPool::bonusGeneratorExplosion, "Fx/BonusGeneratorBurst", kStripeLight},
    {&FxPool::bonusGeneratorActivatedExplosion, "Fx/BonusGeneratorActivatedBurst", kWrapLight},
    {&FxPool::bonusGeneratorActivated2Explosion, "Fx/BonusGeneratorActivated2Burst", kDoubleLight},
};

constexpr const char* kLampCharged = "Fx/LampCharged";
constexpr const char* kBonusCharged = "Fx/BonusGeneratorCharged";
constexpr const char* kLampFlight = "Fx/LampSpark";
constexpr const char* kBonusFlight = "Fx/BonusGeneratorSpark";
constexpr const char* kCandyChange = "Fx/CandyChange";

constexpr float kBurstSeconds = 0.7f;
constexpr int kSparkles = 6;
// A spark flies for half a second and fades out on the gem it lands on.
constexpr float kFlightSeconds = 0.7f;
constexpr float kSparkSize = 64;
constexpr float kTrailRate = 40;
// The charged glow breathes round the block for as long as it stays charged.
constexpr float kGlowSize = 170;
constexpr float kGlowCycle = 0.8f;

std::string GeneratorTemplate(SpecialBlockType type) {
  return fmt::format("Pieces/{}", Engine::EnumName(type));
}

void BuildGenerator(GameObject& root, const GeneratorKind& kind) {
  auto& block = root.AddComponent<SpecialBlock>();
  block.type = kind.type;
  root.SetTag(Tile::kTag);
  const std::string sprite = fmt::format("Game/{}", Engine::EnumName(kind.type));
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(sprite);
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSize({kCellSize, kCellSize});
  root.AddComponent<Engine::BoxCollider2D>().size = {kCellSize, kCellSize};
  root.AddComponent<Engine::Animator>(PieceMotionController());
  if (kind.last) {
    auto& look = root.AddComponent<LampActivated>();
    look.DefaultState = sprite;
    look.FilledState = ChargedSprite(kind.type);
    look.spriteRenderer = picture;
  }
}

void BuildLampCandy(GameObject& root, CandyColor color) {
  auto& candy = root.AddComponent<Candy>();
  candy.color = color;
  candy.isFromLamp = true;
  root.SetTag(Tile::kTag);
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(
      fmt::format("Game/{}LampCandy", Engine::EnumName(color)));
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSize({kCellSize, kCellSize});
  root.AddComponent<Engine::BoxCollider2D>().size = {kCellSize, kCellSize};
  root.AddComponent<Engine::Animator>(PieceMotionController());
}

// A soft halo that swells and settles in a loop, with sparkles rising from it; it stays until
// the generator hands it back at the turn's end.
void BuildChargedGlow(GameObject& root, Color tint) {
  ParticleSettings halo = FadingParticles("Fx/Glow", tint.WithAlpha(0.8f));
  halo.looping = true;
  halo.duration = kGlowCycle;
  halo.rate = 2 / kGlowCycle;
  halo.size = {kGlowSize, kGlowSize};
  halo.lifetime = {kGlowCycle, kGlowCycle};
  halo.additive = true;
  halo.sizeOverLifetime = {{0, 0.7f, Ease::InOutQuad}, {0.5f, 1}, {1, 0.8f}};
  halo.colorOverLifetime = {{0, Color{}.WithAlpha(0)}, {0.4f, Color{}}, {1, Color{}.WithAlpha(0)}};
  AddParticles(root, "Halo", std::move(halo));
  ParticleSettings rise = FadingParticles("Fx/Sparkle", tint);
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
  rise.sizeOverLifetime = {{0, 0.2f, Ease::OutQuad}, {0.3f, 1}, {1, 0}};
  AddParticles(root, "Rise", std::move(rise));
}

// A bright spark with a trail of sparkles; it fades out shortly after it lands.
void BuildSpark(GameObject& root, Color tint) {
  auto& picture = root.AddComponent<Engine::SpriteRenderer>("Fx/Sparkle");
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetSize({kSparkSize, kSparkSize});
  picture.SetColor(tint);
  picture.SetAdditive(true);
  ParticleSettings trail = FadingParticles("Fx/Sparkle", tint);
  trail.looping = true;
  trail.rate = kTrailRate;
  trail.size = {10, 20};
  trail.lifetime = {0.2f, 0.35f};
  trail.additive = true;
  trail.space = Engine::SimulationSpace::World;
  trail.sizeOverLifetime = {{0, 1}, {1, 0}};
  AddParticles(root, "Trail", std::move(trail));
  root.AddComponent<Core::AutoKillPooled>().time = kFlightSeconds;
}

void BuildCandyChange(GameObject& root) {
  AddPuff(root, kLampLight);
  AddSparkles(root, Color::FromHex(0xfff3b0), 2 * kSparkles, kCellSize / 2);
  root.AddComponent<Core::AutoKillPooled>().time = kBurstSeconds;
}

}  // namespace

std::string LampCandyTemplate(CandyColor color) {
  return fmt::format("Pieces/{}LampCandy", Engine::EnumName(color));
}

std::string ChargedSprite(SpecialBlockType type) {
  return fmt::format("Game/{}Charged", Engine::EnumName(type));
}

void RegisterGeneratorTemplates(Engine::World& world) {
  for (const GeneratorKind& kind : kGenerators)
    world.RegisterTemplate(GeneratorTemplate(kind.type),
                           [&kind](GameObject& root) { BuildGenerator(root, kind); });
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    world.RegisterTemplate(LampCandyTemplate(color),
                           [color](GameObject& root) { BuildLampCandy(root, color); });
  for (const StageBurst& burst : kStageBursts)
    world.RegisterTemplate(burst.name,
                           [tint = burst.tint](GameObject& root) { BuildChipBurst(root, tint); });
  world.RegisterTemplate(kLampCharged,
                         [](GameObject& root) { BuildChargedGlow(root, kLampLight); });
  world.RegisterTemplate(kBonusCharged,
                         [](GameObject& root) { BuildChargedGlow(root, kDoubleLight); });
  world.RegisterTemplate(kLampFlight, [](GameObject& root) { BuildSpark(root, kLampLight); });
  world.RegisterTemplate(kBonusFlight, [](GameObject& root) { BuildSpark(root, kStripeLight); });
  world.RegisterTemplate(kCandyChange, BuildCandyChange);
}

void AddGeneratorPools(GameObject& holder, TilePool& pools) {
  for (const GeneratorKind& kind : kGenerators)
    pools.*(kind.pool) = MakePool(holder, GeneratorTemplate(kind.type), kGeneratorsOfAKind);
  PoolRef TilePool::*const lampCandies[] = {
      &TilePool::blueCandyFromLampPool,   &TilePool::greenCandyFromLampPool,
      &TilePool::orangeCandyFromLampPool, &TilePool::purpleCandyFromLampPool,
      &TilePool::redCandyFromLampPool,    &TilePool::yellowCandyFromLampPool};
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    pools.*(lampCandies[static_cast<std::size_t>(color)]) =
        MakePool(holder, LampCandyTemplate(color), kLampCandiesOfAColour);
}

void AddGeneratorEffectPools(GameObject& holder, FxPool& pools) {
  for (const StageBurst& burst : kStageBursts)
    pools.*(burst.pool) = MakePool(holder, burst.name, kEffectsOfAKind);
  pools.lampCharged = MakePool(holder, kLampCharged, kEffectsOfAKind);
  pools.bonusGeneratorCharged = MakePool(holder, kBonusCharged, kEffectsOfAKind);
  pools.fromLampToCandy = MakePool(holder, kLampFlight, kFlightsOfAKind);
  pools.fromBonusGeneratorToCandy = MakePool(holder, kBonusFlight, kFlightsOfAKind);
  pools.candyChangesToCandyFromLamp = MakePool(holder, kCandyChange, kFlightsOfAKind);
}

}  // namespace Palvenor::Game::Common
