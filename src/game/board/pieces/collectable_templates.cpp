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
#include "game/board/pieces/piece_motion.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSettings;
using enum CollectableType;

// A level brings few collectables at a time; a board full of generators is rare.
constexpr int kCollectablesOfAKind = 8;
constexpr int kGeneratorsOfAKind = 6;
constexpr int kEffectsOfAKind = 6;
constexpr int kFlightsOfAKind = 9;

// Which component a collectable's piece carries.
enum class CollectablePart { Plain, Lily, Drop };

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
constexpr Color kDropColours[] = {Color::FromHex(0xff5a78), Color::FromHex(0x5aa8ff),
                                  Color::FromHex(0x5ae08a), Color::FromHex(0xffa24a),
                                  Color::FromHex(0xc07aff), Color::FromHex(0xffe05a)};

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

struct GeneratorKind {
  SpecialBlockType type;
  PoolRef TilePool::*pool;
  PoolRef FxPool::*burst;  // none: the inert stage is never hit
  Color tint;
};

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

constexpr int kChips = 9;
constexpr int kSparkles = 6;
constexpr float kBurstSeconds = 0.7f;
// A flight lands after half a second and lingers a moment as its gem changes.
constexpr float kFlightSeconds = 0.65f;
constexpr float kFlightSize = 64;
constexpr float kGlowSize = 150;
constexpr float kGlowSparkleRate = 10;

void Chips(GameObject& root, Color tint) {
  ParticleSettings s = FadingParticles("Fx/Chip", tint);
  s.bursts = {{0, kChips}};
  s.speed = {220, 480};
  s.size = {18, 34};
  s.lifetime = {0.35f, 0.6f};
  s.rotation = {0, 360};
  s.gravity = {0, -1000};
  s.space = Engine::SimulationSpace::World;
  s.sizeOverLifetime = {{0, 1}, {1, 0.4f}};
  AddParticles(root, "Chips", std::move(s));
}

void BuildBurst(GameObject& root, Color tint) {
  Chips(root, tint);
  AddPuff(root, tint);
  AddSparkles(root, tint, kSparkles, kCellSize / 2);
  root.AddComponent<Core::AutoKillPooled>().time = kBurstSeconds;
}

void BuildGlint(GameObject& root, Color tint) {
  AddPuff(root, tint);
  AddSparkles(root, tint, 2 * kSparkles, kCellSize / 2);
  root.AddComponent<Core::AutoKillPooled>().time = kBurstSeconds;
}

// A charged generator glows and sparkles until it serves; its mechanic gives the glow back.
void BuildChargedGlow(GameObject& root, Color tint) {
  auto& glow = root.AddComponent<Engine::SpriteRenderer>("Fx/Glow");
  glow.SetSortingLayer(kEffectsLayer);
  glow.SetSize({kGlowSize, kGlowSize});
  glow.SetColor(tint);
  ParticleSettings s = FadingParticles("Fx/Sparkle", tint);
  s.looping = true;
  s.rate = kGlowSparkleRate;
  s.speed = {20, 60};
  s.size = {14, 26};
  s.lifetime = {0.5f, 0.9f};
  s.shape = Engine::EmitShape::Circle;
  s.radius = kCellSize / 2;
  s.additive = true;
  AddParticles(root, "Sparkles", std::move(s));
}

// A spark that flies from a generator to a gem, trailing glitter, and fades out as it lands.
void BuildFlight(GameObject& root, const char* sprite, Color tint) {
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(sprite);
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetSize({kFlightSize, kFlightSize});
  ParticleSettings s = FadingParticles("Fx/Sparkle", tint);
  s.looping = true;
  s.rate = 30;
  s.speed = {0, 30};
  s.size = {10, 20};
  s.lifetime = {0.2f, 0.4f};
  s.space = Engine::SimulationSpace::World;
  AddParticles(root, "Trail", std::move(s));
  root.AddComponent<Core::AutoKillPooled>().time = kFlightSeconds;
}

void BuildCollectable(GameObject& root, const CollectableKind& kind) {
  Collectable* piece = nullptr;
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
  root.SetTag(Tile::kTag);
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(
      fmt::format("Game/{}", Engine::EnumName(kind.type)));
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSize({kCellSize, kCellSize});
  root.AddComponent<Engine::BoxCollider2D>().size = {kCellSize, kCellSize};
  root.AddComponent<Engine::Animator>(PieceMotionController());
}

void BuildGenerator(GameObject& root, const GeneratorKind& kind) {
  auto& block = root.AddComponent<SpecialBlock>();
  block.type = kind.type;
  root.SetTag(Tile::kTag);
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(
      fmt::format("Game/{}", Engine::EnumName(kind.type)));
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSize({kCellSize, kCellSize});
  root.AddComponent<Engine::BoxCollider2D>().size = {kCellSize, kCellSize};
  root.AddComponent<Engine::Animator>(PieceMotionController());
}

std::string BurstOf(CollectableType type) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(type));
}
std::string BurstOf(SpecialBlockType type) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(type));
}

PoolRef Pool(GameObject& holder, const std::string& templateName, int size) {
  auto& object = holder.GetWorld().CreateObject(templateName + " Pool", &holder);
  auto& pool = object.AddComponent<Core::ObjectPool>();
  pool.templateName = templateName;
  pool.initialSize = size;
  return pool;
}

}  // namespace

std::string CollectableTemplate(CollectableType type) {
  return fmt::format("Pieces/{}", Engine::EnumName(type));
}

void RegisterCollectableTemplates(Engine::World& world) {
  for (const CollectableKind& kind : kCollectables) {
    world.RegisterTemplate(CollectableTemplate(kind.type),
                           [&kind](GameObject& root) { BuildCollectable(root, kind); });
    if (kind.burst)
      world.RegisterTemplate(BurstOf(kind.type),
                             [tint = kind.tint](GameObject& root) { BuildBurst(root, tint); });
  }
  for (const GeneratorKind& kind : kGenerators) {
    world.RegisterTemplate(BlockTemplate(kind.type),
                           [&kind](GameObject& root) { BuildGenerator(root, kind); });
    if (kind.burst)
      world.RegisterTemplate(BurstOf(kind.type),
                             [tint = kind.tint](GameObject& root) { BuildBurst(root, tint); });
  }
  world.RegisterTemplate(kRainbowCharged, [](GameObject& root) { BuildChargedGlow(root, kPrism); });
  world.RegisterTemplate(kColorCharged, [](GameObject& root) { BuildChargedGlow(root, kPaint); });
  world.RegisterTemplate(kRainbowFlight,
                         [](GameObject& root) { BuildFlight(root, "Fx/RainbowSpark", kPrism); });
  world.RegisterTemplate(kColorFlight,
                         [](GameObject& root) { BuildFlight(root, "Fx/PaintSpark", kPaint); });
  world.RegisterTemplate(kRainbowUnderGem, [](GameObject& root) { BuildGlint(root, kPrism); });
  world.RegisterTemplate(kColorOnGem, [](GameObject& root) { BuildGlint(root, kPaint); });
  world.RegisterTemplate(kLilyTurnBack, [](GameObject& root) { BuildGlint(root, kLily); });
}

void AddCollectablePools(GameObject& holder, TilePool& pools) {
  for (const CollectableKind& kind : kCollectables)
    pools.*(kind.pool) = Pool(holder, CollectableTemplate(kind.type), kCollectablesOfAKind);
  for (const GeneratorKind& kind : kGenerators)
    pools.*(kind.pool) = Pool(holder, BlockTemplate(kind.type), kGeneratorsOfAKind);
}

void AddCollectableEffectPools(GameObject& holder, FxPool& pools) {
  for (const CollectableKind& kind : kCollectables)
    if (kind.burst) pools.*(kind.burst) = Pool(holder, BurstOf(kind.type), kEffectsOfAKind);
  for (const GeneratorKind& kind : kGenerators)
    if (kind.burst) pools.*(kind.burst) = Pool(holder, BurstOf(kind.type), kEffectsOfAKind);
  pools.rainbowTileGeneratorCharged = Pool(holder, kRainbowCharged, kEffectsOfAKind);
  pools.colorGeneratorCharged = Pool(holder, kColorCharged, kEffectsOfAKind);
  pools.fromRainbowTileGeneratorToCandy = Pool(holder, kRainbowFlight, kFlightsOfAKind);
  pools.fromColorGeneratorToCandy = Pool(holder, kColorFlight, kFlightsOfAKind);
  pools.rainbowTileGeneratorCreateRainbowUnderCandy =
      Pool(holder, kRainbowUnderGem, kFlightsOfAKind);
  pools.colorGeneratorCreateRainbowUnderCandy = Pool(holder, kColorOnGem, kFlightsOfAKind);
  pools.movableWaterLilyTurnBackParticles = Pool(holder, kLilyTurnBack, kEffectsOfAKind);
}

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
