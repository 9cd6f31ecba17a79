/*
 * Builds the one-cell blocks, the cell elements and their effects from tables, so a new kind is
 * mostly a new row. RegisterBlockTemplates stores a builder under each template name, and the two
 * pool functions walk the same tables and put a pool for those names into the fields the rows
 * point at. Names come from shared helpers or constants, which keeps registration and pooling in
 * agreement. A pool can build its objects only from a registered template, so the templates have
 * to be in the world by then.
 */
#include "game/board/pieces/block_templates.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/piece_motion.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::AnimationClip;
using Engine::Color;
using Engine::Ease;
using Engine::GameObject;
using enum SpecialBlockType;

// Enough of each element for a board full of it, of each block for a good share of a board.
constexpr int kElementsOfAKind = 24;
constexpr int kBlocksOfAKind = 12;
constexpr int kEffectsOfAKind = 6;
// Also sizes the pools of the poisoned ice and lily turn-back glints, which do not use the flying
// picture.
constexpr int kFlyingOfAKind = 4;

// Which component a block's piece carries.
enum class BlockPart {
  // A bare SpecialBlock: the colour boxes, multilayer blocks and layered obstacles use it.
  Plain,
  Marshmallow,
  Chocolate,
  Honeycomb,
  WaterLily,
  // Also a SpecialBlock, set apart by its pulse animation. The gem generator is not built with
  // this part but with Unbreakable.
  Generator,
  Unbreakable
};

// One row drives the whole setup of a kind: the type gives the template names and the part picks
// the component.
struct BlockKind {
  SpecialBlockType type;
  BlockPart part;
  // Pointers to members: the row names a field of the pool list, and the pool functions write
  // through it without a switch over the types.
  PoolRef TilePool::*pool;
  // Null for a block without a burst of its own. It must be tested before use, since going through
  // a null member pointer is undefined behaviour.
  PoolRef FxPool::*burst;
  // Colours the burst's chips, not the block's picture; a row with no burst carries it unused.
  Color tint;
};

// Some tints serve outside the table too: kLeaf colours the lily's turn-back glint, kWell the
// arriving gem's glint and kCrate the burst of the box lid.
constexpr Color kMallow = Color::FromHex(0xffd6ec);
constexpr Color kCocoa = Color::FromHex(0x9a5a32);
constexpr Color kLeaf = Color::FromHex(0x8cf07a);
constexpr Color kHoney = Color::FromHex(0xffc23a);
constexpr Color kStone = Color::FromHex(0xc9c2e8);
constexpr Color kCrate = Color::FromHex(0xf0b56a);
constexpr Color kGift = Color::FromHex(0xfff0a0);
constexpr Color kIron = Color::FromHex(0x7d86a8);
constexpr Color kWell = Color::FromHex(0xb06cff);
// In the order red, blue, green, yellow, purple, orange. The rows below index it by position, so
// reordering it recolours their bursts.
constexpr Color kBoxColors[] = {Color::FromHex(0xff5a78), Color::FromHex(0x5aa8ff),
                                Color::FromHex(0x5ae08a), Color::FromHex(0xffe05a),
                                Color::FromHex(0xc07aff), Color::FromHex(0xffa24a)};

// The builders keep references to these rows, so the table must live as long as the templates; at
// namespace scope it does. Each row needs pool fields of its own, or a later row would replace an
// earlier row's pool. The multilayer effects are numbered against the blocks: block 2 takes
// particles 7 and block 7 takes particles 2, the two numbers adding up to 9, while block 8 takes
// the unnumbered pool and the first block the last one.
const BlockKind kBlocks[] = {
    {Marshmallow, BlockPart::Marshmallow, &TilePool::marshmallowPool, &FxPool::marshmallowExplosion,
     kMallow},
    {Marshmallow2, BlockPart::Marshmallow, &TilePool::marshmallow2Pool,
     &FxPool::marshmallow2Explosion, kMallow},
    {Marshmallow3, BlockPart::Marshmallow, &TilePool::marshmallow3Pool,
     &FxPool::marshmallow3Explosion, kMallow},
    {Marshmallow4, BlockPart::Marshmallow, &TilePool::marshmallow4Pool,
     &FxPool::marshmallow4Explosion, kMallow},
    {Chocolate, BlockPart::Chocolate, &TilePool::chocolatePool, &FxPool::chocolateExplosion,
     kCocoa},
    // Walls that no blast moves: the plain unbreakable block and the gem generator, which pours
    // gems into the cells that nothing can fall into.
    {Unbreakable, BlockPart::Unbreakable, &TilePool::unbreakablePool, nullptr, kIron},
    {GemGenerator, BlockPart::Unbreakable, &TilePool::gemGeneratorPool, nullptr, kWell},
    {WaterLily, BlockPart::WaterLily, &TilePool::waterLilyPool, &FxPool::waterLilyExplosion, kLeaf},
    {WaterLilyActive, BlockPart::WaterLily, &TilePool::waterLilyActivePool,
     &FxPool::waterLilyActiveExplosion, kLeaf},
    {ItemsGenerator, BlockPart::Generator, &TilePool::itemsGeneratorPool,
     &FxPool::itemsGeneratorExplosion, kGift},
    {Honeycomb4, BlockPart::Honeycomb, &TilePool::honeycomb4Pool, &FxPool::honeycomb4Explosion,
     kHoney},
    {Honeycomb3, BlockPart::Honeycomb, &TilePool::honeycomb3Pool, &FxPool::honeycomb3Explosion,
     kHoney},
    {Honeycomb2, BlockPart::Honeycomb, &TilePool::honeycomb2Pool, &FxPool::honeycomb2Explosion,
     kHoney},
    {Honeycomb, BlockPart::Honeycomb, &TilePool::honeycombPool, &FxPool::honeycomb1Explosion,
     kHoney},
    {Honeycomb2Alt, BlockPart::Honeycomb, &TilePool::honeycomb2AltPool, &FxPool::honeycombExplosion,
     kHoney},
    {ColorBoxRed, BlockPart::Plain, &TilePool::coloredBoxRedPool, &FxPool::colorBoxRed,
     kBoxColors[0]},
    {ColorBoxRed2, BlockPart::Plain, &TilePool::coloredBoxRed2Pool, nullptr, kBoxColors[0]},
    {ColorBoxBlue, BlockPart::Plain, &TilePool::coloredBoxBluePool, &FxPool::colorBoxBlue,
     kBoxColors[1]},
    {ColorBoxBlue2, BlockPart::Plain, &TilePool::coloredBoxBlue2Pool, nullptr, kBoxColors[1]},
    {ColorBoxGreen, BlockPart::Plain, &TilePool::coloredBoxGreenPool, &FxPool::colorBoxGreen,
     kBoxColors[2]},
    {ColorBoxGreen2, BlockPart::Plain, &TilePool::coloredBoxGreen2Pool, nullptr, kBoxColors[2]},
    {ColorBoxYellow, BlockPart::Plain, &TilePool::coloredBoxYellowPool, &FxPool::colorBoxYellow,
     kBoxColors[3]},
    {ColorBoxYellow2, BlockPart::Plain, &TilePool::coloredBoxYellow2Pool, nullptr, kBoxColors[3]},
    {ColorBoxPurple, BlockPart::Plain, &TilePool::coloredBoxPurplePool, &FxPool::colorBoxPurple,
     kBoxColors[4]},
    {ColorBoxPurple2, BlockPart::Plain, &TilePool::coloredBoxPurple2Pool, nullptr, kBoxColors[4]},
    {ColorBoxOrange, BlockPart::Plain, &TilePool::coloredBoxOrangePool, &FxPool::colorBoxOrange,
     kBoxColors[5]},
    {ColorBoxOrange2, BlockPart::Plain, &TilePool::coloredBoxOrange2Pool, nullptr, kBoxColors[5]},
    {MultilayerBlock, BlockPart::Plain, &TilePool::multilayerBlockPool,
     &FxPool::multilayerBlockLastParticlesPool, kStone},
    {MultilayerBlock2, BlockPart::Plain, &TilePool::multilayerBlockPool2,
     &FxPool::multilayerBlockParticles7Pool, kStone},
    {MultilayerBlock3, BlockPart::Plain, &TilePool::multilayerBlockPool3,
     &FxPool::multilayerBlockParticles6Pool, kStone},
    {MultilayerBlock4, BlockPart::Plain, &TilePool::multilayerBlockPool4,
     &FxPool::multilayerBlockParticles5Pool, kStone},
    {MultilayerBlock5, BlockPart::Plain, &TilePool::multilayerBlockPool5,
     &FxPool::multilayerBlockParticles4Pool, kStone},
    {MultilayerBlock6, BlockPart::Plain, &TilePool::multilayerBlockPool6,
     &FxPool::multilayerBlockParticles3Pool, kStone},
    {MultilayerBlock7, BlockPart::Plain, &TilePool::multilayerBlockPool7,
     &FxPool::multilayerBlockParticles2Pool, kStone},
    {MultilayerBlock8, BlockPart::Plain, &TilePool::multilayerBlockPool8,
     &FxPool::multilayerBlockParticlesPool, kStone},
    {LayeredObstacle, BlockPart::Plain, &TilePool::layeredObstaclePool,
     &FxPool::layeredObstacleExposion, kCrate},
    {LayeredObstacle2, BlockPart::Plain, &TilePool::layeredObstacle2Pool,
     &FxPool::layeredObstacle2Exposion, kCrate},
    {LayeredObstacle3, BlockPart::Plain, &TilePool::layeredObstacle3Pool,
     &FxPool::layeredObstacle3Exposion, kCrate},
    {LayeredObstacle4, BlockPart::Plain, &TilePool::layeredObstacle4Pool,
     &FxPool::layeredObstacle4Exposion, kCrate},
    {LayeredObstacle5, BlockPart::Plain, &TilePool::layeredObstacle5Pool,
     &FxPool::layeredObstacle5Exposion, kCrate},
    {LayeredObstacle6, BlockPart::Plain, &TilePool::layeredObstacle6Pool,
     &FxPool::layeredObstacle6Exposion, kCrate},
};

// Holds no burst, because the element effects do not match the kinds one to one and have their own
// table.
struct ElementKind {
  ElementType type;
  PoolRef TilePool::*pool;
};

constexpr ElementKind kElements[] = {
    {ElementType::Ice, &TilePool::icePool},
    {ElementType::Ice2, &TilePool::ice2Pool},
    {ElementType::PoisonedIce, &TilePool::poisonedIcePool},
    {ElementType::Honey, &TilePool::honeyPool},
    {ElementType::Syrup1, &TilePool::syrup1Pool},
    {ElementType::Syrup2, &TilePool::syrup2Pool},
    {ElementType::RainbowTile1, &TilePool::rainbowTile1Pool},
    {ElementType::RainbowTile2, &TilePool::rainbowTile2Pool},
};

// The name is written out rather than made from an ElementType: both rainbow tiles have a single
// burst row, and Ice2 has none.
struct ElementBurst {
  const char* name;
  PoolRef FxPool::*pool;
  Color tint;
};

const ElementBurst kElementBursts[] = {
    {"Fx/IceBurst", &FxPool::iceExplosion, Color::FromHex(0xd8f4ff)},
    {"Fx/PoisonedIceBurst", &FxPool::poisonedIceExplosion, Color::FromHex(0xb8ff6a)},
    {"Fx/HoneyBurst", &FxPool::honeyExplosion, Color::FromHex(0xffc23a)},
    {"Fx/SyrupBurst", &FxPool::syrupExplosion, Color::FromHex(0xff8ad0)},
    {"Fx/Syrup2Burst", &FxPool::syrup2Explosion, Color::FromHex(0xe0509a)},
    {"Fx/RainbowTileBurst", &FxPool::rainbowTileExplosion, Color::FromHex(0xfff3b0)},
};

// Each of these names is used twice, once to register the template and once to make its pool.
// Going through the constant keeps the two the same.
constexpr const char* kBoxBurst = "Fx/ColorBoxLidBurst";
constexpr const char* kPoisonSpawn = "Fx/PoisonedIceSpawn";
constexpr const char* kLilyTurnBack = "Fx/WaterLilyTurnBack";
constexpr const char* kFlyingItem = "Fx/GeneratorItem";
constexpr const char* kFlyingLily = "Fx/FlyingWaterLily";
constexpr const char* kGemSpark = "Fx/GemGeneratorSpark";
constexpr const char* kGemArrives = "Fx/GemGeneratorCreatingGem";
// The gem generator's seed flies for a third of a second and fades on its cell.
constexpr float kGemSparkSeconds = 0.45f;

// A burst of chips of the block's colour, a puff and a few sparkles.
constexpr float kBurstSeconds = 0.7f;
constexpr float kFlyingSize = 96;
// The generator bounces when it sends an item.
constexpr float kPulseSeconds = 0.3f;
// The peak comes at 40 percent of the pulse, 0.12 of its 0.3 seconds; the rest eases the block
// back to its own size.
constexpr float kPulseScale = 1.15f;

// Flies to the goal panel and goes back to its pool on arrival.
void BuildFlying(GameObject& root, std::string sprite) {
  // Adds the picture and nothing that moves it or ends it; the caller adds a timer where one is
  // wanted.
  auto& picture = root.AddComponent<Engine::SpriteRenderer>(std::move(sprite));
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetSize({kFlyingSize, kFlyingSize});
}

// Built on the first call and shared by all generator pieces, so it is handed out as const. A
// change here reaches every one of them.
std::shared_ptr<const Engine::AnimatorController> GeneratorController() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState("Idle");
    // The empty path puts the scale on the animated object itself. The first and last keys are
    // both 1, so the pulse starts and ends without a jump in size.
    c->AddState("Activate", AnimationClip("GeneratorActivate", kPulseSeconds)
                                .Scale("", {{0, 1, Ease::OutQuad},
                                            {kPulseSeconds * 0.4f, kPulseScale, Ease::InOutQuad},
                                            {kPulseSeconds, 1}}));
    c->AddTrigger("Activate");
    // The trigger works from any state, not just from Idle. The way back below has no condition,
    // so whoever fires the trigger has nothing to reset.
    c->AddAnyStateTransition("Activate").When("Activate");
    c->AddTransition("Activate", "Idle");
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

// Returns the component so the caller can set its fields. Only the item generator passes false for
// motion, which swaps the null controller for the pulsing one.
template <class T>
T& BlockPiece(GameObject& root, SpecialBlockType type, bool motion = true) {
  return AddBlockPiece<T>(root, type, {}, motion ? nullptr : GeneratorController());
}

// There is no default case, so a new BlockPart needs a case here; without one the object would be
// left with no block component.
void BuildBlock(GameObject& root, const BlockKind& kind) {
  switch (kind.part) {
    case BlockPart::Marshmallow:
      // Common:: is needed because using enum brings in an enumerator of the same name, which the
      // bare name would find instead of the class. The same holds for the other qualified classes
      // below.
      BlockPiece<Common::Marshmallow>(root, kind.type);
      return;
    case BlockPart::Chocolate:
      BlockPiece<Common::Chocolate>(root, kind.type);
      return;
    case BlockPart::Honeycomb:
      BlockPiece<Common::Honeycomb>(root, kind.type);
      return;
    case BlockPart::WaterLily:
      BlockPiece<Common::WaterLily>(root, kind.type);
      return;
    case BlockPart::Generator:
      BlockPiece<SpecialBlock>(root, kind.type, false);
      return;
    case BlockPart::Plain:
      BlockPiece<SpecialBlock>(root, kind.type);
      return;
    case BlockPart::Unbreakable:
      // Set while the object is built, so it holds for both kinds with this part, the plain
      // unbreakable block and the gem generator.
      BlockPiece<Common::Unbreakable>(root, kind.type).destructable = false;
      return;
  }
}

// An element is a picture one cell in size, with no block component. Its sprite follows the
// enumerator's name, so Ice2 shows "Game/Ice2".
void BuildElement(GameObject& root, ElementType type) {
  auto& picture =
      root.AddComponent<Engine::SpriteRenderer>(fmt::format("Game/{}", Engine::EnumName(type)));
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSize({kCellSize, kCellSize});
}

// Marshmallow3 gives "Fx/Marshmallow3Burst". The element bursts and the named effects share the
// "Fx/" prefix, so a new kind must not produce one of their names.
std::string BurstTemplateOf(SpecialBlockType type) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(type));
}

}  // namespace

// The enumerator's spelling is part of the name: renaming one also renames its template, and any
// place that spells the name out has to follow.
std::string BlockTemplate(SpecialBlockType type) {
  return fmt::format("Pieces/{}", Engine::EnumName(type));
}

std::string ElementTemplate(ElementType type) {
  return fmt::format("Elements/{}", Engine::EnumName(type));
}

void RegisterBlockTemplates(Engine::World& world) {
  for (const BlockKind& kind : kBlocks) {
    // The reference is to a table row, not to the loop's own storage, so it stays valid when the
    // builder runs after the loop.
    world.RegisterTemplate(BlockTemplate(kind.type),
                           [&kind](GameObject& root) { BuildBlock(root, kind); });
    // The same test stands in AddBlockEffectPools. The two must agree, or a pool would ask for a
    // template that was never registered.
    if (kind.burst)
      world.RegisterTemplate(BurstTemplateOf(kind.type),
                             [tint = kind.tint](GameObject& root) { BuildChipBurst(root, tint); });
  }
  for (const ElementKind& kind : kElements)
    world.RegisterTemplate(ElementTemplate(kind.type),
                           [type = kind.type](GameObject& root) { BuildElement(root, type); });
  for (const ElementBurst& burst : kElementBursts)
    world.RegisterTemplate(burst.name,
                           [tint = burst.tint](GameObject& root) { BuildChipBurst(root, tint); });
  world.RegisterTemplate(kBoxBurst, [](GameObject& root) { BuildChipBurst(root, kCrate); });
  world.RegisterTemplate(kPoisonSpawn, [](GameObject& root) {
    // The same green as the poisoned ice burst, so the spawn and the break match in colour.
    BuildGlint(root, Color::FromHex(0xb8ff6a), kBurstSeconds);
  });
  world.RegisterTemplate(kLilyTurnBack,
                         [](GameObject& root) { BuildGlint(root, kLeaf, kBurstSeconds); });
  world.RegisterTemplate(kFlyingItem,
                         [](GameObject& root) { BuildFlying(root, "Game/GeneratorItem"); });
  world.RegisterTemplate(kFlyingLily,
                         [](GameObject& root) { BuildFlying(root, "Game/WaterLilyActive"); });
  world.RegisterTemplate(kGemSpark, [](GameObject& root) {
    BuildFlying(root, "Fx/GemSpark");
    // The timer ends the spark after 0.45 seconds. With a flight of a third of a second, about
    // 0.12 seconds remain for the fade on the cell.
    root.AddComponent<Core::AutoKillPooled>().time = kGemSparkSeconds;
  });
  world.RegisterTemplate(kGemArrives,
                         [](GameObject& root) { BuildGlint(root, kWell, kBurstSeconds); });
}

// Fills one field per row and replaces whatever it held. The sizes asked for come to 41 times 12,
// or 492 blocks, and 8 times 24, or 192 elements, so each new row adds to the load.
void AddBlockPools(GameObject& holder, TilePool& pools) {
  for (const BlockKind& kind : kBlocks)
    pools.*(kind.pool) = MakePool(holder, BlockTemplate(kind.type), kBlocksOfAKind);
  for (const ElementKind& kind : kElements)
    pools.*(kind.pool) = MakePool(holder, ElementTemplate(kind.type), kElementsOfAKind);
}

// Blocks without a burst are passed over, so this function sets no field for them.
void AddBlockEffectPools(GameObject& holder, FxPool& pools) {
  for (const BlockKind& kind : kBlocks)
    if (kind.burst)
      pools.*(kind.burst) = MakePool(holder, BurstTemplateOf(kind.type), kEffectsOfAKind);
  for (const ElementBurst& burst : kElementBursts)
    pools.*(burst.pool) = MakePool(holder, burst.name, kEffectsOfAKind);
  // One lid burst in the crate colour, apart from the six tinted bursts that the colour box rows
  // bring.
  pools.colorBoxAllColors = MakePool(holder, kBoxBurst, kEffectsOfAKind);
  pools.poisonedIceSpawn = MakePool(holder, kPoisonSpawn, kFlyingOfAKind);
  pools.waterLilyTurnBackParticles = MakePool(holder, kLilyTurnBack, kFlyingOfAKind);
  pools.collectableItemFromItemsGeneratorPool = MakePool(holder, kFlyingItem, kFlyingOfAKind);
  pools.collectableWaterLilyPool = MakePool(holder, kFlyingLily, kFlyingOfAKind);
  // A gem generator may fill a whole column at once.
  pools.gemGeneratorEffect = MakePool(holder, kGemSpark, kElementsOfAKind);
  // As large as the spark pool, unlike the other two glints with four each, so a column filled at
  // once has enough for its arrivals too.
  pools.gemGeneratorCreatingGem = MakePool(holder, kGemArrives, kElementsOfAKind);
}

}  // namespace Palvenor::Game::Common
