/*
 * Builds the blocks that act together, with their connectors and bursts, from a single table of
 * kinds. Each row says which component the block carries, which tile pool and burst pool it fills
 * and how its burst is tinted. Registration turns the rows into named builders, and the two pool
 * functions walk the same rows to request pools under those names. Connectors are made along with
 * the block but start hidden; the pieces' own connection methods decide later which ones show.
 */
#include "game/board/pieces/linked_templates.hpp"

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/block_templates.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/key_path_block.hpp"
#include "game/board/pieces/linked_obs.hpp"
#include "game/board/pieces/piece_motion.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::Color;
using Engine::GameObject;
using Kind = SpecialBlockType;

constexpr int kBlocksOfAKind = 12;
constexpr int kEffectsOfAKind = 6;
// A group of linked obstacles leaves at once: one snap a block.
constexpr int kSnapsAtOnce = 16;

// Which piece a kind's template carries.
enum class Family { Connected, Linked, KeyPath };

// One row of the table; the burst pointer may be null for a kind that has no burst, and both the
// registration and the effect pools check for that.
struct LinkedKind {
  SpecialBlockType type;
  Family family;
  PoolRef TilePool::*pool;
  PoolRef FxPool::*burst;
  Color tint;
};

constexpr Color kDormant = Color::FromHex(0x8c84c4);
constexpr Color kLit = Color::FromHex(0x5ff0ff);
constexpr Color kLinked = Color::FromHex(0xb48cff);
constexpr Color kPath = Color::FromHex(0xe8c890);
constexpr Color kGold = Color::FromHex(0xffd23a);

// The registered builders hold references to these rows, so the table must keep static storage.
const LinkedKind kKinds[] = {
    {Kind::KeyPath, Family::KeyPath, &TilePool::keyPathPool, &FxPool::keyPath, kPath},
    {Kind::KeyPathKey, Family::KeyPath, &TilePool::keyPathKeyPool, &FxPool::keyPathKey, kGold},
    {Kind::ConnectedObs, Family::Connected, &TilePool::connectedObsPool, &FxPool::connectedObs,
     kDormant},
    {Kind::ConnectedObsActive, Family::Connected, &TilePool::connectedObsActivePool,
     &FxPool::connectedObsActive, kLit},
    {Kind::LinkedObs, Family::Linked, &TilePool::linkedObsPool, &FxPool::linkedObsExplosion,
     kLinked},
    {Kind::LinkedObsLayer2, Family::Linked, &TilePool::linkedObs2Pool, &FxPool::linkedObs2Explosion,
     kLinked},
    {Kind::LinkedObsLayer3, Family::Linked, &TilePool::linkedObs3Pool, &FxPool::linkedObs3Explosion,
     kLinked},
    {Kind::LinkedObsLayer4, Family::Linked, &TilePool::linkedObs4Pool, &FxPool::linkedObs4Explosion,
     kLinked},
    {Kind::LinkedObsLayer5, Family::Linked, &TilePool::linkedObs5Pool, &FxPool::linkedObs5Explosion,
     kLinked},
};

constexpr const char* kKeyPathGlint = "Fx/KeyPathOpens";

// A connector reaches from the block's edge across the gap to the neighbour's, drawn above
// the block; each of two linked neighbours draws its half.
constexpr float kConnectorReach = 34;
constexpr float kConnectorWidth = 40;
constexpr int kConnectorOrder = 1;

// A key-path segment that opens glints with twice as many sparkles and no chips.
constexpr float kGlintSeconds = 0.6f;

// Used for both registering and pooling a burst: LinkedObsLayer2 gives "Fx/LinkedObsLayer2Burst".
std::string BurstOf(SpecialBlockType type) {
  return fmt::format("Fx/{}Burst", Engine::EnumName(type));
}

// One connector as a child of the block, on the side the step points to (world y is up).
Engine::Ref<GameObject> Connector(GameObject& root, const char* name, glm::vec2 step,
                                  const std::string& sprite) {
  auto& child = root.GetWorld().CreateObject(name, &root);
  // The centre lies 112 / 2 - 34 / 2 + 4 = 43 from the block's centre, so a centred picture 34
  // long spans 26 to 60 and sticks out 4 past the block's edge at 56.
  child.GetTransform().SetLocalPosition(step * (kCellSize / 2 - kConnectorReach / 2 + 4));
  auto& picture = child.AddComponent<Engine::SpriteRenderer>(sprite);
  picture.SetSortingLayer(kPiecesLayer);
  picture.SetSortingOrder(kConnectorOrder);
  // The reach always runs along the step, so the sides swap for an upright connector: 34 by 40 for
  // left and right, 40 by 34 for top and bottom.
  const bool across = step.x != 0;
  picture.SetSize(across ? glm::vec2{kConnectorReach, kConnectorWidth}
                         : glm::vec2{kConnectorWidth, kConnectorReach});
  // Hidden until a connection update shows it, so a block with no linked neighbours draws none.
  child.SetActive(false);
  return child;
}

template <class T>
T& Piece(GameObject& root, SpecialBlockType type, const std::string& sprite) {
  return AddBlockPiece<T>(root, type, sprite);
}

// Works for any piece that has the four connection fields by these names; LinkedObs and
// KeyPathBlock share no base class that declares them.
template <class T>
void Connectors(GameObject& root, T& piece, const char* family) {
  const std::string across = fmt::format("Game/{}ConnectorH", family);
  const std::string upright = fmt::format("Game/{}ConnectorV", family);
  piece.LeftConnection = Connector(root, "LeftConnection", {-1, 0}, across);
  piece.RightConnection = Connector(root, "RightConnection", {1, 0}, across);
  // Up is +1 here because these are world positions, while LinkedObs::UpdateConnection looks for
  // the same neighbour at board y - 1.
  piece.TopConnection = Connector(root, "TopConnection", {0, 1}, upright);
  piece.BottomConnection = Connector(root, "BottomConnection", {0, -1}, upright);
}

void BuildKind(GameObject& root, const LinkedKind& kind) {
  const std::string sprite = fmt::format("Game/{}", Engine::EnumName(kind.type));
  switch (kind.family) {
    case Family::Connected:
      Piece<SpecialBlock>(root, kind.type, sprite);
      return;
    case Family::Linked:
      // The piece is built as an argument, so it exists before its connectors are attached and
      // stored in it.
      Connectors(root, Piece<LinkedObs>(root, kind.type, sprite), "LinkedObs");
      return;
    case Family::KeyPath: {
      const bool key = kind.type == Kind::KeyPathKey;
      auto& block = Piece<KeyPathBlock>(root, kind.type, sprite);
      block.activatedSprite = sprite;
      block.notActivatedSprite = key ? kKeyPathKeyLockedSprite : kKeyPathLockedSprite;
      // The block is created with its activated picture and switched to the locked one here, so a
      // key-path piece starts out locked. This must follow the piece's creation, which adds the
      // renderer.
      root.GetComponent<Engine::SpriteRenderer>()->SetSprite(block.notActivatedSprite);
      Connectors(root, block, "KeyPath");
      return;
    }
  }
}

}  // namespace

void RegisterLinkedTemplates(Engine::World& world) {
  for (const LinkedKind& kind : kKinds) {
    // The row is captured by reference and read each time a block is built.
    world.RegisterTemplate(BlockTemplate(kind.type),
                           [&kind](GameObject& root) { BuildKind(root, kind); });
    if (kind.burst)
      world.RegisterTemplate(BurstOf(kind.type),
                             [tint = kind.tint](GameObject& root) { BuildChipBurst(root, tint); });
  }
  world.RegisterTemplate(kKeyPathGlint,
                         [](GameObject& root) { BuildGlint(root, kGold, kGlintSeconds); });
}

void AddLinkedPools(GameObject& holder, TilePool& pools) {
  for (const LinkedKind& kind : kKinds)
    pools.*(kind.pool) = MakePool(holder, BlockTemplate(kind.type), kBlocksOfAKind);
}

void AddLinkedEffectPools(GameObject& holder, FxPool& pools) {
  for (const LinkedKind& kind : kKinds) {
    if (!kind.burst) continue;
    // A linked group shows the last layer's burst on every block it takes along.
    const int size = kind.type == Kind::LinkedObs ? kSnapsAtOnce : kEffectsOfAKind;
    pools.*(kind.burst) = MakePool(holder, BurstOf(kind.type), size);
  }
  // The glint belongs to no row of the table, so its pool is added separately.
  pools.keyPathActivatePool = MakePool(holder, kKeyPathGlint, kEffectsOfAKind);
}

}  // namespace Palvenor::Game::Common
