/*
 * Registers named build functions for the two-by-two blocks and their effects, and makes the pools
 * that ask for objects by those names. Tables of kinds drive both halves, and the same small
 * helpers spell the names on both sides, so a pool and its template cannot drift apart. A block's
 * picture is one big object, while the plain cell parts from a pool of their own take the touches
 * and hits.
 */
#include "game/board/pieces/big_block_templates.hpp"

#include <array>

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/world_text.hpp"
#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/fx_pool.hpp"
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
using Engine::ParticleSettings;
using K = SpecialBlockType;

// Enough cell parts for nine blocks, big objects for a few blocks of a kind.
constexpr int kCellParts = 36;
constexpr int kBigObjectsOfAKind = 4;
constexpr int kEffectsOfAKind = 4;
constexpr int kFlightsOfAKind = 6;
constexpr float kBigSize = 2 * kCellSize;
// The step points sit on the big object's front, in a row near its foot.
constexpr float kPointSize = 46;
// Local y grows upwards, so the row lies 0.62 of a cell under the centre, inside the lower half,
// which is one cell high.
constexpr float kPointRowY = -kCellSize * 0.62f;
// The multicolour box's parts are its four quarters.
constexpr float kPartSize = kCellSize * 0.92f;
// Half a cell from the block's centre is the centre of one of its cells. With parts 0.92 of a cell
// wide, a gap of 0.08 of a cell stays between neighbours.
constexpr float kPartOffset = kCellSize * 0.5f;
// The counter of a collection box.
constexpr glm::vec2 kCounterBox{150, 80};
constexpr float kCounterFontSize = 64;
constexpr float kCounterY = -kCellSize * 0.55f;
// The counter stands on the box's cream pill: dark ink, as on every light panel of the game.
constexpr Color kCounterInk = Color::FromHex(0x2a1654);
constexpr float kLeaveSeconds = 0.45f;
constexpr float kBurstSeconds = 0.9f;
// The time the spark lives. BuildFlight gives it no motion, so whoever sends it has to move it
// within this time.
constexpr float kFlightSeconds = 0.6f;

// A block that fills up step by step. The pool is a pointer to a TilePool member, which lets one
// loop fill a different field for each row; steps is the number of points on the front, and tint
// colours the step and open effects.
struct FillUpKind {
  SpecialBlockType type;
  PoolRef TilePool::*pool;
  int steps;
  bool showFilled;
  Color tint;
};

// The enumerator's name is also the sprite and template name, so a new row needs pictures under
// Game/ for the block and, with Point added, for its step point.
const FillUpKind kFillUps[] = {
    {K::SyrupGenerator, &TilePool::syrupGeneratorPool, 3, true, Color::FromHex(0xff8ad0)},
    {K::BigBombBox, &TilePool::bigBombBoxPool, 4, false, Color::FromHex(0xffa24a)},
    {K::NMCollectableGenerator, &TilePool::NMCollectableGeneratorPool, 3, true,
     Color::FromHex(0x7ae0ff)},
    {K::LampGenerator, &TilePool::lampGeneratorPool, 3, true, Color::FromHex(0xffe05a)},
};

struct CollectionKind {
  SpecialBlockType type;
  PoolRef TilePool::*pool;
};

// The boxes differ only in type and pool; the picture is found by the enumerator's name.
const CollectionKind kCollections[] = {
    {K::UnbreakableCollectionRed, &TilePool::unbreakableCollectionRedPool},
    {K::UnbreakableCollectionGreen, &TilePool::unbreakableCollectionGreenPool},
    {K::UnbreakableCollectionYellow, &TilePool::unbreakableCollectionYellowPool},
    {K::UnbreakableCollectionBlue, &TilePool::unbreakableCollectionBluePool},
    {K::UnbreakableCollectionOrange, &TilePool::unbreakableCollectionOrangePool},
    {K::UnbreakableCollectionPurple, &TilePool::unbreakableCollectionPurplePool},
};

// The colours of the board, in CandyColor order.
constexpr std::array<Color, 6> kColourTints = {Color::FromHex(0x5aa8ff), Color::FromHex(0x5ae08a),
                                               Color::FromHex(0xffa24a), Color::FromHex(0xc07aff),
                                               Color::FromHex(0xff5a78), Color::FromHex(0xffe05a)};

// For SyrupGenerator this gives Fx/SyrupGeneratorStep.
std::string StepEffectTemplate(SpecialBlockType type) {
  return fmt::format("Fx/{}Step", Engine::EnumName(type));
}
std::string OpenEffectTemplate(SpecialBlockType type) {
  return fmt::format("Fx/{}Open", Engine::EnumName(type));
}
std::string PartEffectTemplate(CandyColor color) {
  return fmt::format("Fx/MultiColorBox{}Part", Engine::EnumName(color));
}
constexpr const char* kBombPieceTemplate = "Fx/BigBombBoxPiece";
constexpr const char* kBombFuseTemplate = "Fx/BigBombBoxFuse";
constexpr const char* kMultiColorBoxOpenTemplate = "Fx/MultiColorBoxOpen";
constexpr const char* kFlightTemplate = "Fx/FromGeneratorToCandy";
constexpr const char* kToCollectableTemplate = "Fx/CandyToCollectable";
// This template feeds candyChangeToLampParticlesPool.
constexpr const char* kToCherryTemplate = "Fx/CandyToCherry";

// Makes a square picture on the pieces layer. Block bodies pass order 1, step points and box parts
// 2, and the collection counter uses 3, so each is drawn over the one before.
Engine::SpriteRenderer& Picture(GameObject& object, std::string sprite, float size, int order) {
  auto& picture = object.AddComponent<Engine::SpriteRenderer>(std::move(sprite));
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSortingOrder(order);
  picture.SetSize({size, size});
  return picture;
}

// Stands in each of the four cells: found by a touch and hit by the board, drawn by its block.
void BuildCellPart(GameObject& root) {
  root.AddComponent<Unbreakable>().type = K::Unbreakable;
  root.AddComponent<Linker4x4>();
  root.SetTag(Tile::kTag);
  // The collider fills the whole cell, so four parts side by side leave no gap in the block for a
  // touch to fall through.
  root.AddComponent<Engine::BoxCollider2D>().size = {kCellSize, kCellSize};
}

// The step points are children of the block and enter ActivationPoints from left to right, so
// entry 0 is Point1, the leftmost.
void BuildFillUp(GameObject& root, const FillUpKind& kind) {
  root.AddComponent<SpecialBlock>().type = kind.type;
  Picture(root, fmt::format("Game/{}", Engine::EnumName(kind.type)), kBigSize, 1);
  auto& bomb = root.AddComponent<BigBomb>();
  // Off for the bomb box, on for the three generators.
  bomb.activatePartsOnProgress = kind.showFilled;
  const std::string point = fmt::format("Game/{}Point", Engine::EnumName(kind.type));
  // 46 * 1.25 is 57.5, which leaves 11.5 between two points.
  const float spacing = kPointSize * 1.25f;
  for (int i = 0; i < kind.steps; ++i) {
    auto& child = root.GetWorld().CreateObject(fmt::format("Point{}", i + 1), &root);
    // Centres the row for odd and even counts: three points lie at -57.5, 0 and 57.5, four at
    // -86.25, -28.75, 28.75 and 86.25. The division must stay in floats, or four points would sit
    // off centre.
    child.GetTransform().SetLocalPosition({(i - (kind.steps - 1) / 2.0f) * spacing, kPointRowY});
    Picture(child, point, kPointSize, 2);
    bomb.ActivationPoints.emplace_back(child);
  }
}

void BuildMultiColorBox(GameObject& root) {
  root.AddComponent<SpecialBlock>().type = K::MultiColorBox;
  Picture(root, "Game/MultiColorBox", kBigSize, 1);
  auto& box = root.AddComponent<Common::MultiColorBox>();
  // Filled in the same colour order as multicolorBoxParticlesPool, so one index finds both a
  // colour's part sprite and its burst.
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    box.PartSprites.push_back(fmt::format("Game/MultiColorBox{}Part", Engine::EnumName(color)));
  // Upper left, upper right, lower left, lower right; Part1 to Part4 keep this order.
  constexpr std::array<glm::vec2, 4> kQuarters{{{-kPartOffset, kPartOffset},
                                                {kPartOffset, kPartOffset},
                                                {-kPartOffset, -kPartOffset},
                                                {kPartOffset, -kPartOffset}}};
  for (std::size_t i = 0; i < kQuarters.size(); ++i) {
    auto& child = root.GetWorld().CreateObject(fmt::format("Part{}", i + 1), &root);
    child.GetTransform().SetLocalPosition(kQuarters[i]);
    // Every quarter starts with the first colour's sprite, so PartSprites has to be filled before
    // this loop. Parts keeps the renderers, not the child objects, so that a sprite can be changed
    // directly.
    box.Parts.emplace_back(Picture(child, box.PartSprites.front(), kPartSize, 2));
  }
}

// Built on the first call and then shared by all boxes; it is const because a change would reach
// every one of them.
std::shared_ptr<const Engine::AnimatorController> CollectionBoxController() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState("Idle");
    // Swells to 1.12 by 0.135 s, then shrinks to nothing at 0.45 s.
    c->AddState("Destroy", AnimationClip("CollectionBoxLeave", kLeaveSeconds)
                               .Scale("", {{0, 1, Ease::OutQuad},
                                           {kLeaveSeconds * 0.3f, 1.12f, Ease::InBack},
                                           {kLeaveSeconds, 0}}));
    c->AddTrigger("Destroy");
    // Fires from whichever state the box is in. No transition leads back to Idle.
    c->AddAnyStateTransition("Destroy").When("Destroy");
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

void BuildCollectionBox(GameObject& root, SpecialBlockType type) {
  root.AddComponent<Unbreakable>().type = type;
  // Only the collection boxes clear this flag here; the cell parts keep the component's default.
  root.GetComponent<Unbreakable>()->destructable = false;
  Picture(root, fmt::format("Game/{}", Engine::EnumName(type)), kBigSize, 1);
  root.AddComponent<Engine::Animator>(CollectionBoxController());
  // A child object, so the number travels with the box while keeping its own place over the pill.
  auto& counter = root.GetWorld().CreateObject("Counter", &root);
  counter.GetTransform().SetLocalPosition({0, kCounterY});
  auto& label = counter.AddComponent<Engine::WorldText>();
  label.SetSortingLayer(kPiecesLayer);
  label.SetSortingOrder(3);
  label.boxSize = kCounterBox;
  label.color = kCounterInk;
  label.Style().fontSize = kCounterFontSize;
  label.Style().horizontal = Engine::HorizontalAlign::Center;
  label.Style().vertical = Engine::VerticalAlign::Middle;
  counter.AddComponent<Unbreakable4x4Count>();
}

// Chips of the block's colour thrown out with a puff and sparkles.
void BuildBurst(GameObject& root, Color tint, int chips, float reach, float seconds) {
  // The reach scales the speed of the chips and is handed on to the sparkles, so one function
  // serves both the large openings and the small part bursts.
  ParticleSettings s = FadingParticles("Fx/Chip", tint);
  s.bursts = {{0, chips}};
  // With a reach of one cell the chips start at 1.6 to 3.4 cells a second; bomb pieces and colour
  // parts pass half a cell and get half that speed.
  s.speed = {reach * 1.6f, reach * 3.4f};
  s.size = {18, 36};
  s.lifetime = {0.35f, 0.65f};
  s.rotation = {0, 360};
  s.gravity = {0, -900};
  // Chips already thrown keep their own path even if the root moves.
  s.space = Engine::SimulationSpace::World;
  s.sizeOverLifetime = {{0, 1}, {1, 0.4f}};
  AddParticles(root, "Chips", std::move(s));
  AddPuff(root, tint);
  AddSparkles(root, tint, 6, reach);
  // Must not be shorter than the longest chip life of 0.65 s, or chips would be cut off in flight;
  // the callers pass 0.7 and 0.9.
  root.AddComponent<Core::AutoKillPooled>().time = seconds;
}

// A small glow where a step's point lights up.
void BuildStepGlow(GameObject& root, Color tint) {
  AddPuff(root, tint);
  AddSparkles(root, tint, 5, kPointSize);
  root.AddComponent<Core::AutoKillPooled>().time = 0.6f;
}

// The spark that flies from a generator to the candy it is about to turn.
void BuildFlight(GameObject& root) {
  auto& picture = root.AddComponent<Engine::SpriteRenderer>("Game/GeneratorSpark");
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetSize({64, 64});
  ParticleSettings s = FadingParticles("Fx/Sparkle", Color::FromHex(0xfff3b0));
  s.rate = 40;
  s.speed = {10, 40};
  s.size = {14, 28};
  s.lifetime = {0.2f, 0.4f};
  // World space leaves the sparkles behind the moving spark; in local space they would travel
  // along with it and form no trail.
  s.space = Engine::SimulationSpace::World;
  AddParticles(root, "Trail", std::move(s));
  // At 40 sparkles a second, 0.6 s gives a trail of about 24.
  root.AddComponent<Core::AutoKillPooled>().time = kFlightSeconds;
}

}  // namespace

// Spells a name for any type, but RegisterBigBlockTemplates puts a template behind it only for the
// fill-up, multicolour and collection kinds.
std::string BigBlockTemplate(SpecialBlockType type) {
  return fmt::format("Pieces/{}", Engine::EnumName(type));
}

// A type outside kFillUps gives 0, so the step list made for it in AddBigBlockEffectPools would
// hold nothing but its unused first entry.
int FillUpSteps(SpecialBlockType type) {
  for (const FillUpKind& kind : kFillUps)
    if (kind.type == type) return kind.steps;
  return 0;
}

// Only stores the build functions under their names. Each captures what it needs, since it runs
// after this function has returned.
void RegisterBigBlockTemplates(Engine::World& world) {
  world.RegisterTemplate(kBlock2x2CellTemplate, BuildCellPart);
  for (const FillUpKind& kind : kFillUps) {
    // The capture refers to the row in kFillUps, not to a loop copy. The row outlives the call
    // because the table is static; a table local to this function would leave the reference
    // dangling.
    world.RegisterTemplate(BigBlockTemplate(kind.type),
                           [&kind](GameObject& root) { BuildFillUp(root, kind); });
    world.RegisterTemplate(StepEffectTemplate(kind.type),
                           [tint = kind.tint](GameObject& root) { BuildStepGlow(root, tint); });
    world.RegisterTemplate(OpenEffectTemplate(kind.type), [tint = kind.tint](GameObject& root) {
      BuildBurst(root, tint, 16, kCellSize, kBurstSeconds);
    });
  }
  world.RegisterTemplate(BigBlockTemplate(K::MultiColorBox), BuildMultiColorBox);
  // The type is copied into the closure, so this one does not depend on the table.
  for (const CollectionKind& kind : kCollections)
    world.RegisterTemplate(BigBlockTemplate(kind.type), [type = kind.type](GameObject& root) {
      BuildCollectionBox(root, type);
    });
  // The bomb box has a burst for its pieces and a glow for its fuse besides the templates from the
  // loop above.
  world.RegisterTemplate(kBombPieceTemplate, [](GameObject& root) {
    BuildBurst(root, Color::FromHex(0x6a6f86), 6, kCellSize / 2, 0.7f);
  });
  world.RegisterTemplate(kBombFuseTemplate,
                         [](GameObject& root) { BuildStepGlow(root, Color::FromHex(0xffd36a)); });
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    world.RegisterTemplate(PartEffectTemplate(color), [color](GameObject& root) {
      // The colour's value is the index, so CandyColor has to run from 0 in the order of
      // kColourTints; a colour added without a tint would read past the end of the table.
      BuildBurst(root, kColourTints[static_cast<std::size_t>(color)], 8, kCellSize / 2, 0.7f);
    });
  world.RegisterTemplate(kMultiColorBoxOpenTemplate, [](GameObject& root) {
    BuildBurst(root, Color::FromHex(0xfff0c0), 18, kCellSize, kBurstSeconds);
  });
  world.RegisterTemplate(kFlightTemplate, BuildFlight);
  world.RegisterTemplate(kToCollectableTemplate,
                         [](GameObject& root) { BuildStepGlow(root, Color::FromHex(0x7ae0ff)); });
  world.RegisterTemplate(kToCherryTemplate,
                         [](GameObject& root) { BuildStepGlow(root, Color::FromHex(0xff5a78)); });
}

void AddBigBlockPools(GameObject& holder, TilePool& pools) {
  // Despite its name, this field holds the single-cell parts; the collection boxes have a pool for
  // each colour, filled at the end.
  pools.unbreakableCollection = MakePool(holder, kBlock2x2CellTemplate, kCellParts);
  // The row names the field to fill, so a new kind is pooled here without another line.
  for (const FillUpKind& kind : kFillUps)
    pools.*(kind.pool) = MakePool(holder, BigBlockTemplate(kind.type), kBigObjectsOfAKind);
  pools.multiColorBoxPool =
      MakePool(holder, BigBlockTemplate(K::MultiColorBox), kBigObjectsOfAKind);
  for (const CollectionKind& kind : kCollections)
    pools.*(kind.pool) = MakePool(holder, BigBlockTemplate(kind.type), kBigObjectsOfAKind);
}

// Must use the names RegisterBigBlockTemplates registers, as every pool here is tied to its
// template by name alone.
void AddBigBlockEffectPools(GameObject& holder, FxPool& pools) {
  // One step effect a filled step, by the step's number; entry 0 is never shown.
  const auto steps = [&](SpecialBlockType type) {
    // The empty first entry lets a step's number serve as the index: three steps give four
    // entries, with glows at 1 to 3.
    std::vector<PoolRef> list(1);
    // Made once and pushed for each step, so all the steps of a kind draw on the same pool.
    const PoolRef glow = MakePool(holder, StepEffectTemplate(type), kEffectsOfAKind);
    for (int i = 1; i <= FillUpSteps(type); ++i) list.push_back(glow);
    return list;
  };
  pools.syrupGeneratorParticlesPool = steps(K::SyrupGenerator);
  pools.NMCollectableGeneratorParticlesPool = steps(K::NMCollectableGenerator);
  pools.LampGeneratorParticlesPool = steps(K::LampGenerator);
  pools.syrupGeneratorActivationParticlesPool =
      MakePool(holder, OpenEffectTemplate(K::SyrupGenerator), kEffectsOfAKind);
  pools.NMCollectableGeneratorActivationParticlesPool =
      MakePool(holder, OpenEffectTemplate(K::NMCollectableGenerator), kEffectsOfAKind);
  pools.LampGeneratorActivationParticlesPool =
      MakePool(holder, OpenEffectTemplate(K::LampGenerator), kEffectsOfAKind);
  pools.bigBombPieceParticlesPool = MakePool(holder, kBombPieceTemplate, kEffectsOfAKind);
  pools.bigBombPreExplosionEffect = MakePool(holder, kBombFuseTemplate, kEffectsOfAKind);
  // Without this a second call would append behind the old entries, and a colour's index would
  // still find the old pools.
  pools.multicolorBoxParticlesPool.clear();
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    pools.multicolorBoxParticlesPool.push_back(
        MakePool(holder, PartEffectTemplate(color), kEffectsOfAKind));
  pools.multicolorBoxDestroyingPool = MakePool(holder, kMultiColorBoxOpenTemplate, kEffectsOfAKind);
  // The bonus generators send the same spark; whichever family sets it up first provides it.
  if (!pools.fromBonusGeneratorToCandy)
    pools.fromBonusGeneratorToCandy = MakePool(holder, kFlightTemplate, kFlightsOfAKind);
  pools.candyChangeToNMCollectableParticlesPool =
      MakePool(holder, kToCollectableTemplate, kFlightsOfAKind);
  pools.candyChangeToLampParticlesPool = MakePool(holder, kToCherryTemplate, kFlightsOfAKind);
}

}  // namespace Palvenor::Game::Common
