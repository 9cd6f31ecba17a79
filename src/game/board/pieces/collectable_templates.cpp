/*
 * Builds the templates and object pools of the collectables and generators from two tables, with
 * one row for each kind. A row's type gives the template names, and its member pointers say which
 * fields of TilePool and FxPool receive the pools. Registration and pool making walk the same
 * tables and build names with the same functions, so a pool asks for exactly the name its template
 * was registered under. The glows, flights and glints that belong to no single row are registered
 * and pooled by hand, under shared name constants.
 */
#include "game/board/pieces/collectable_templates.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/block_templates.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/generator_templates.hpp"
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
using enum CollectableType;

// A level brings few collectables at a time; a board full of generators is rare.
constexpr int kCollectablesOfAKind = 8;
constexpr int kGeneratorsOfAKind = 6;
constexpr int kEffectsOfAKind = 6;
// Sizes the pools of the flights and also of the two glints shown at a gem, so those pairs change
// together.
constexpr int kFlightsOfAKind = 9;

// Which component a collectable's piece carries.
enum class CollectablePart { Plain, Lily, Drop };

// The pool and burst fields are pointers to members: they name a field of TilePool or FxPool
// without needing an object, and the pool builders assign through them with .* once they are given
// one. A null burst must be tested before such use.
struct CollectableKind {
  CollectableType type;
  CollectablePart part;
  PoolRef TilePool::*pool;
  PoolRef FxPool::*burst;  // none: shares another kind's burst, or flies off whole
  Color tint;
};

constexpr Color kFruit = Color::FromHex(0xff5a78);
constexpr Color kBall = Color::FromHex(0xffd35a);
constexpr Color kAcorn = Color::FromHex(0xe0a060);
constexpr Color kShell = Color::FromHex(0xffb3d6);
constexpr Color kLantern = Color::FromHex(0x8cf0ff);
constexpr Color kLily = Color::FromHex(0x8cf07a);
constexpr Color kRainbow = Color::FromHex(0xfff3b0);
constexpr Color kDrop = Color::FromHex(0xe6ecf6);
// The drop rows of kCollectables pick from this by index, so the order is fixed: red, blue, green,
// orange, purple, yellow. Inserting a colour in the middle would shift the tint of every drop
// after it.
constexpr Color kDropColours[] = {Color::FromHex(0xff5a78), Color::FromHex(0x5aa8ff),
                                  Color::FromHex(0x5ae08a), Color::FromHex(0xffa24a),
                                  Color::FromHex(0xc07aff), Color::FromHex(0xffe05a)};

// Each row needs a pool field of its own: two rows naming the same field would leave only the
// later row's pool in it. The table must also live as long as the program, because the registered
// builders keep references to its rows.
const CollectableKind kCollectables[] = {
    {Cherry, CollectablePart::Plain, &TilePool::cherryPool, &FxPool::collectableExplosion, kFruit},
    {Watermelon, CollectablePart::Plain, &TilePool::watermelonPool, nullptr, kFruit},
    {Ball, CollectablePart::Plain, &TilePool::ballPool, &FxPool::ballExplosion, kBall},
    {MultilayerCollectableLayer1, CollectablePart::Plain, &TilePool::multilayerCollectablePool1,
     &FxPool::multilayerExplosionPool, kAcorn},
    {MultilayerCollectableLayer2, CollectablePart::Plain, &TilePool::multilayerCollectablePool2,
     &FxPool::multilayer2ExplosionPool, kAcorn},
    {MultilayerCollectableLayer3, CollectablePart::Plain, &TilePool::multilayerCollectablePool3,
     &FxPool::multilayer3ExplosionPool, kAcorn},
    {MultilayerCollectableWithDropLayer1, CollectablePart::Plain,
     &TilePool::multilayerCollectableWithDropPool1, &FxPool::multilayerWithDrop1ExplosionPool,
     kShell},
    {MultilayerCollectableWithDropLayer2, CollectablePart::Plain,
     &TilePool::multilayerCollectableWithDropPool2, &FxPool::multilayerWithDrop2ExplosionPool,
     kShell},
    {MultilayerCollectableWithDropLayer3, CollectablePart::Plain,
     &TilePool::multilayerCollectableWithDropPool3, &FxPool::multilayerWithDrop3ExplosionPool,
     kShell},
    {MovableWaterlilly, CollectablePart::Lily, &TilePool::movableWaterlillyPool,
     &FxPool::movableWaterLilyExplosion, kLily},
    {MovableWaterlillyActive, CollectablePart::Lily, &TilePool::movableWaterlillyActivePool,
     &FxPool::movableWaterLilyActiveExplosion, kLily},
    {NewMultilayerCollectableLayer1, CollectablePart::Plain,
     &TilePool::newMultilayerCollectablePool1, &FxPool::newMultilayerExplosionPool, kLantern},
    {NewMultilayerCollectableLayer2, CollectablePart::Plain,
     &TilePool::newMultilayerCollectablePool2, &FxPool::newMultilayer2ExplosionPool, kLantern},
    {NewMultilayerCollectableLayer3, CollectablePart::Plain,
     &TilePool::newMultilayerCollectablePool3, &FxPool::newMultilayer3ExplosionPool, kLantern},
    {MovableRainbowTileGeneratorLayer1, CollectablePart::Plain,
     &TilePool::movableRainbowTileGeneratorPool1, &FxPool::movableRainbowTileGeneratorExplosion1,
     kRainbow},
    {MovableRainbowTileGeneratorLayer2, CollectablePart::Plain,
     &TilePool::movableRainbowTileGeneratorPool2, &FxPool::movableRainbowTileGeneratorExplosion2,
     kRainbow},
    {MovableRainbowTileGeneratorLayer3, CollectablePart::Plain,
     &TilePool::movableRainbowTileGeneratorPool3, &FxPool::movableRainbowTileGeneratorExplosion3,
     kRainbow},
    {ColorfulDropNeutral, CollectablePart::Drop, &TilePool::colorfulDropNeutral,
     &FxPool::neutralColorfulDropExplosion, kDrop},
    {ColorfulDropRed, CollectablePart::Drop, &TilePool::colorfulDropRed,
     &FxPool::redColorfulDropExplosion, kDropColours[0]},
    {ColorfulDropBlue, CollectablePart::Drop, &TilePool::colorfulDropBlue,
     &FxPool::blueColorfulDropExplosion, kDropColours[1]},
    {ColorfulDropGreen, CollectablePart::Drop, &TilePool::colorfulDropGreen,
     &FxPool::greenColorfulDropExplosion, kDropColours[2]},
    {ColorfulDropOrange, CollectablePart::Drop, &TilePool::colorfulDropOrange,
     &FxPool::orangeColorfulDropExplosion, kDropColours[3]},
    {ColorfulDropPurple, CollectablePart::Drop, &TilePool::colorfulDropPurple,
     &FxPool::purpleColorfulDropExplosion, kDropColours[4]},
    {ColorfulDropYellow, CollectablePart::Drop, &TilePool::colorfulDropYellow,
     &FxPool::yellowColorfulDropExplosion, kDropColours[5]},
};

// The same scheme as CollectableKind, keyed by block type. There is no part to choose, since each
// generator is built as a SpecialBlock.
struct GeneratorKind {
  SpecialBlockType type;
  PoolRef TilePool::*pool;
  PoolRef FxPool::*burst;  // none: the inert stage is never hit
  Color tint;
};

// Equal in value to kRainbow but a separate constant: this one colours the fixed generators with
// their glow, flight and glint, while kRainbow colours only the bursts of the movable ones.
constexpr Color kPrism = Color::FromHex(0xfff3b0);
constexpr Color kPaint = Color::FromHex(0xc07aff);

constexpr GeneratorKind kGenerators[] = {
    {SpecialBlockType::RainbowTileGenerator, &TilePool::rainbowTileGeneratorPool,
     &FxPool::rainbowTileGeneratorExplosionPool, kPrism},
    {SpecialBlockType::RainbowTileGeneratorActive, &TilePool::rainbowTileGeneratorActivePool,
     &FxPool::rainbowTileGeneratorActiveExplosionPool, kPrism},
    {SpecialBlockType::RainbowTileGeneratorActive2, &TilePool::rainbowTileGeneratorActive2Pool,
     &FxPool::rainbowTileGeneratorActive2ExplosionPool, kPrism},
    {SpecialBlockType::RainbowTileGeneratorDisable, &TilePool::RainbowTileGeneratorDisablePool,
     nullptr, kPrism},
    {SpecialBlockType::ColorGenerator, &TilePool::colorGeneratorPool,
     &FxPool::colorGeneratorExplosionPool, kPaint},
    {SpecialBlockType::ColorGeneratorActive, &TilePool::colorGeneratorActivePool,
     &FxPool::colorGeneratorActiveExplosionPool, kPaint},
    {SpecialBlockType::ColorGeneratorActive2, &TilePool::colorGeneratorActive2Pool,
     &FxPool::colorGeneratorActive2ExplosionPool, kPaint},
    {SpecialBlockType::ColorGeneratorDisable, &TilePool::colorGeneratorDisablePool, nullptr,
     kPaint},
};

// The looks of the effects that only these pieces show.
constexpr const char* kRainbowCharged = "Fx/RainbowTileGeneratorCharged";
constexpr const char* kColorCharged = "Fx/ColorGeneratorCharged";
constexpr const char* kRainbowFlight = "Fx/RainbowTileGeneratorFlight";
constexpr const char* kColorFlight = "Fx/ColorGeneratorFlight";
constexpr const char* kRainbowUnderGem = "Fx/RainbowTileUnderGem";
constexpr const char* kColorOnGem = "Fx/ColorGeneratorOnGem";
constexpr const char* kLilyTurnBack = "Fx/MovableWaterLilyTurnBack";

constexpr float kGlintSeconds = 0.7f;

// The type is set through the base pointer whichever component was added, so a lily or a drop is
// marked in the same way as a plain piece.
void BuildCollectable(GameObject& root, const CollectableKind& kind) {
  Collectable* piece = nullptr;
  // The lily class is written with Common:: because using enum brings in an enumerator of the same
  // name, which would be found first. A new CollectablePart needs a case here, or piece stays null
  // and is dereferenced just below.
  switch (kind.part) {
    case CollectablePart::Lily:
      piece = &root.AddComponent<Common::MovableWaterlilly>();
      break;
    case CollectablePart::Drop:
      piece = &root.AddComponent<ColorfulDrop>();
      break;
    case CollectablePart::Plain:
      piece = &root.AddComponent<Collectable>();
      break;
  }
  piece->type = kind.type;
  // Cherries and watermelons leave only at the foot of their column.
  piece->destructable = kind.type != Cherry && kind.type != Watermelon;
  // The picture's name follows the enumerator: Ball gives "Game/Ball". Renaming an enumerator
  // therefore changes the picture asked for, and the template and burst names with it.
  AddPieceParts(root, fmt::format("Game/{}", Engine::EnumName(kind.type)));
}

void BuildGenerator(GameObject& root, const GeneratorKind& kind) {
  AddBlockPiece<SpecialBlock>(root, kind.type);
  // The rainbow generator's last stage shows whether it is charged; the colour generator's
  // keeps one look.
  if (kind.type == SpecialBlockType::RainbowTileGeneratorActive2) AddChargedLook(root, kind.type);
}

// Ball gives "Fx/BallBurst". Both overloads write into the same "Fx/" names, so a collectable and
// a generator that have bursts must not share an enumerator name.
std::string BurstOf(CollectableType type) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(type));
}
std::string BurstOf(SpecialBlockType type) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(type));
}

}  // namespace

std::string CollectableTemplate(CollectableType type) {
  return fmt::format("Pieces/{}", Engine::EnumName(type));
}

// Only hands builders to the world under their names. The names have to match those the two pool
// functions below pass to MakePool.
void RegisterCollectableTemplates(Engine::World& world) {
  for (const CollectableKind& kind : kCollectables) {
    // Capturing by reference outlives this call because kind refers to the table's own row, not to
    // a copy made by the loop. Looping by value would leave the builder with a dangling reference.
    world.RegisterTemplate(CollectableTemplate(kind.type),
                           [&kind](GameObject& root) { BuildCollectable(root, kind); });
    // The same test guards the burst pools, so a kind has both template and pool or neither.
    // Watermelon and the two disabled generator stages have neither.
    if (kind.burst)
      world.RegisterTemplate(BurstOf(kind.type),
                             [tint = kind.tint](GameObject& root) { BuildChipBurst(root, tint); });
  }
  for (const GeneratorKind& kind : kGenerators) {
    world.RegisterTemplate(BlockTemplate(kind.type),
                           [&kind](GameObject& root) { BuildGenerator(root, kind); });
    if (kind.burst)
      world.RegisterTemplate(BurstOf(kind.type),
                             [tint = kind.tint](GameObject& root) { BuildChipBurst(root, tint); });
  }
  // From here on the effects have no table row. Each name registered here has its matching
  // MakePool line in AddCollectableEffectPools, and a new effect of this sort needs both.
  world.RegisterTemplate(kRainbowCharged, [](GameObject& root) { BuildChargedGlow(root, kPrism); });
  world.RegisterTemplate(kColorCharged, [](GameObject& root) { BuildChargedGlow(root, kPaint); });
  world.RegisterTemplate(kRainbowFlight,
                         [](GameObject& root) { BuildSpark(root, kPrism, "Fx/RainbowSpark"); });
  world.RegisterTemplate(kColorFlight,
                         [](GameObject& root) { BuildSpark(root, kPaint, "Fx/PaintSpark"); });
  world.RegisterTemplate(kRainbowUnderGem,
                         [](GameObject& root) { BuildGlint(root, kPrism, kGlintSeconds); });
  world.RegisterTemplate(kColorOnGem,
                         [](GameObject& root) { BuildGlint(root, kPaint, kGlintSeconds); });
  world.RegisterTemplate(kLilyTurnBack,
                         [](GameObject& root) { BuildGlint(root, kLily, kGlintSeconds); });
}

// Assigns a pool to the field each row names; for Cherry the loop amounts to pools.cherryPool =
// MakePool(holder, "Pieces/Cherry", 8).
void AddCollectablePools(GameObject& holder, TilePool& pools) {
  for (const CollectableKind& kind : kCollectables)
    pools.*(kind.pool) = MakePool(holder, CollectableTemplate(kind.type), kCollectablesOfAKind);
  for (const GeneratorKind& kind : kGenerators)
    pools.*(kind.pool) = MakePool(holder, BlockTemplate(kind.type), kGeneratorsOfAKind);
}

void AddCollectableEffectPools(GameObject& holder, FxPool& pools) {
  // Skipping null bursts leaves no field untouched that a row names; Watermelon simply has no
  // burst field to fill.
  for (const CollectableKind& kind : kCollectables)
    if (kind.burst) pools.*(kind.burst) = MakePool(holder, BurstOf(kind.type), kEffectsOfAKind);
  for (const GeneratorKind& kind : kGenerators)
    if (kind.burst) pools.*(kind.burst) = MakePool(holder, BurstOf(kind.type), kEffectsOfAKind);
  pools.rainbowTileGeneratorCharged = MakePool(holder, kRainbowCharged, kEffectsOfAKind);
  pools.colorGeneratorCharged = MakePool(holder, kColorCharged, kEffectsOfAKind);
  pools.fromRainbowTileGeneratorToCandy = MakePool(holder, kRainbowFlight, kFlightsOfAKind);
  pools.fromColorGeneratorToCandy = MakePool(holder, kColorFlight, kFlightsOfAKind);
  pools.rainbowTileGeneratorCreateRainbowUnderCandy =
      MakePool(holder, kRainbowUnderGem, kFlightsOfAKind);
  // Despite the field's name, this pool holds the paint-coloured glint of kColorOnGem, not the
  // rainbow one.
  pools.colorGeneratorCreateRainbowUnderCandy = MakePool(holder, kColorOnGem, kFlightsOfAKind);
  pools.movableWaterLilyTurnBackParticles = MakePool(holder, kLilyTurnBack, kEffectsOfAKind);
}

// The list is written by hand, not drawn from the tables, so a new kind with a sound needs its own
// entry. The entries are spelled like the enumerators; cherries, watermelons, the colourful drops
// and the disabled generators have none. It is built on the first call and kept until the program
// ends, so callers may hold on to the reference.
const std::vector<std::string>& CollectableSounds() {
  static const std::vector<std::string> sounds = {
      "Ball",
      "MultilayerCollectableLayer1",
      "MultilayerCollectableLayer2",
      "MultilayerCollectableLayer3",
      "MultilayerCollectableWithDropLayer1",
      "MultilayerCollectableWithDropLayer2",
      "MultilayerCollectableWithDropLayer3",
      "NewMultilayerCollectableLayer1",
      "NewMultilayerCollectableLayer2",
      "NewMultilayerCollectableLayer3",
      "MovableRainbowTileGeneratorLayer1",
      "MovableRainbowTileGeneratorLayer2",
      "MovableRainbowTileGeneratorLayer3",
      "MovableWaterlilly",
      "MovableWaterlillyActive",
      "RainbowTileGenerator",
      "RainbowTileGeneratorActive",
      "RainbowTileGeneratorActive2",
      "ColorGenerator",
      "ColorGeneratorActive",
      "ColorGeneratorActive2",
  };
  return sounds;
}

}  // namespace Palvenor::Game::Common
