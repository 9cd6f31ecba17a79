/*
 * Builds the objects for generators, lamp candies and their effects, and sets up the pools that
 * hand them out. Two tables drive most of it: one row gives a kind its template name and the pool
 * field it fills, so registration and pooling walk the same rows. The register function stores
 * builder callbacks in the world under string names. The two pool functions then ask for pools by
 * those same names and write them through member pointers into the tile and effect pool lists. A
 * name therefore has to match on both sides, which is why each comes from one shared helper or
 * constant.
 */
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
using Engine::GameObject;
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
  // Names the field of the pool list that this kind fills; AddGeneratorPools applies it to the
  // actual TilePool it is given.
  PoolRef TilePool::*pool;
  // Whether it is the stage that a hit charges.
  bool last;
  Color light;
};

// Has static storage on purpose: the registered builders keep references to these rows and read
// them whenever an object is built. A new stage needs one row here, with the last flag set only on
// the stage that shows a charged look.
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

// The three bonus rows are coloured by stage, not by generator family: the first stage bursts in
// the stripe colour, the second in the wrap colour and the third in the double colour.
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

// LampActive2 gives "Pieces/LampActive2". Registration and pooling both call this, so the two
// names cannot drift apart.
std::string GeneratorTemplate(SpecialBlockType type) {
  return fmt::format("Pieces/{}", Engine::EnumName(type));
}

// The block piece has to come first, because it adds the sprite renderer that AddChargedLook looks
// up.
void BuildGenerator(GameObject& root, const GeneratorKind& kind) {
  AddBlockPiece<SpecialBlock>(root, kind.type);
  if (kind.last) AddChargedLook(root, kind.type);
}

// Differs from an ordinary candy by the isFromLamp mark and by its picture, such as
// "Game/RedLampCandy".
void BuildLampCandy(GameObject& root, CandyColor color) {
  auto& candy = root.AddComponent<Candy>();
  candy.color = color;
  candy.isFromLamp = true;
  AddPieceParts(root, fmt::format("Game/{}LampCandy", Engine::EnumName(color)));
}

void BuildCandyChange(GameObject& root) {
  AddPuff(root, kLampLight);
  // Passes 2 * 6 = 12 and half a cell, 112 / 2 = 56.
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

// Needs a SpriteRenderer already on the root, since the lookup result is dereferenced unchecked.
// The two sprite names are only stored here; the picture changes when LampActivated's setters run.
void AddChargedLook(GameObject& root, SpecialBlockType type) {
  auto& look = root.AddComponent<LampActivated>();
  look.DefaultState = BlockSprite(type);
  look.FilledState = ChargedSprite(type);
  look.spriteRenderer = *root.GetComponent<Engine::SpriteRenderer>();
}

void RegisterGeneratorTemplates(Engine::World& world) {
  // Capturing the row by reference works because the table outlives the loop; a reference into a
  // local table would dangle by the time an object is built.
  for (const GeneratorKind& kind : kGenerators)
    world.RegisterTemplate(GeneratorTemplate(kind.type),
                           [&kind](GameObject& root) { BuildGenerator(root, kind); });
  // The colour is captured by value, as the loop variable is gone when the builder runs.
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    world.RegisterTemplate(LampCandyTemplate(color),
                           [color](GameObject& root) { BuildLampCandy(root, color); });
  // Only the tint is copied into the builder, since the rest of the row plays no part in building
  // the burst.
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
  // Indexed by the numeric value of CandyColor, so the entries must stay in the enum's order: the
  // colour with value 0 gets the blue pool, the one with value 4 the red pool. A seventh colour
  // would read past the end until an entry is added for it.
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
  // The glow pools are filled by hand because their templates have no row in the burst table.
  pools.lampCharged = MakePool(holder, kLampCharged, kEffectsOfAKind);
  pools.bonusGeneratorCharged = MakePool(holder, kBonusCharged, kEffectsOfAKind);
  pools.fromLampToCandy = MakePool(holder, kLampFlight, kFlightsOfAKind);
  // The bonus spark template feeds three separate pools of nine, so one kind of sender does not
  // use up the sparks of another.
  pools.fromBonusGeneratorToCandy = MakePool(holder, kBonusFlight, kFlightsOfAKind);
  // The 2x2 lamp and collectable generators send the bonus generators' sparks.
  pools.fromLampGeneratorToCandy = MakePool(holder, kBonusFlight, kFlightsOfAKind);
  pools.fromNMCollectableGeneratorToCandy = MakePool(holder, kBonusFlight, kFlightsOfAKind);
  // Sized like the flights, nine, so that a full set of sparks can each have a flash where it
  // lands.
  pools.candyChangesToCandyFromLamp = MakePool(holder, kCandyChange, kFlightsOfAKind);
}

}  // namespace Palvenor::Game::Common
