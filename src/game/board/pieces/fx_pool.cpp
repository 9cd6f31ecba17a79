/*
 * Copies named pool handles into arrays indexed by enum value, so that finding an effect is a
 * bounds check and an array read. A handle starts in a named field, BuildLookups copies it to one
 * or more slots, and a getter returns a reference to the slot. PlaceFromPool then turns that
 * handle into a positioned object, or into null when the handle is empty. The fields must
 * therefore be set before BuildLookups runs, and the slot order must follow the numeric values of
 * the enums.
 */
#include "game/board/pieces/fx_pool.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Game::Common {
namespace {

// One-layer colour boxes have an effect of their colour; every two-layer box shares one.
constexpr std::size_t kFirstColorBox = 34;
// Six colours times two layer counts, stored as pairs from 34 to 45; half of this number sizes the
// one-layer list in BuildLookups.
constexpr std::size_t kColorBoxKinds = 12;

// Getters return references, so the empty result needs an object that outlives the call; a local
// handle here would dangle.
const PoolRef kNoPool;

template <std::size_t N, class E>
const PoolRef& Entry(const std::array<PoolRef, N>& list, E value) {
  // A negative enum value wraps to a huge unsigned index, so the single upper-bound test rejects
  // it as well.
  const auto index = static_cast<std::size_t>(value);
  return index < N ? list[index] : kNoPool;
}

}  // namespace

// The pool's object is created as a child of the holder and named after the template, for example
// "Fx/Spawn Pool".
PoolRef MakePool(Engine::GameObject& holder, const std::string& templateName, int size) {
  auto& object = holder.GetWorld().CreateObject(templateName + " Pool", &holder);
  auto& pool = object.AddComponent<Core::ObjectPool>();
  pool.templateName = templateName;
  pool.initialSize = size;
  return pool;
}

Engine::GameObject* PlaceFromPool(const PoolRef& pool, glm::vec2 position) {
  // An empty handle ends here before anything is taken from a pool, so callers must check for null
  // before they use the effect.
  auto* source = pool.TryGet();
  if (!source) return nullptr;
  Engine::GameObject& effect = source->GetObject();
  effect.GetTransform().SetPosition(position);
  return &effect;
}

// The lists hold copies of the handles, so a field changed afterwards is not seen through them
// until this runs again. Running it again is harmless, since every list is assigned whole.
void FxPool::BuildLookups() {
  // Position is the only link between a pool and its colour. Dropping a name would still compile:
  // later colours would shift by one and the last slot would be left empty.
  candyExplosions = {blueCandyExplosion,   greenCandyExplosion, orangeCandyExplosion,
                     purpleCandyExplosion, redCandyExplosion,   yellowCandyExplosion};
  gemBombExplosions = {blueBombGemExplosion,   greenBombGemExplosion, orangeBombGemExplosion,
                       purpleBombGemExplosion, redBombGemExplosion,   yellowBombGemExplosion};
  gemScarabsExplosions = {blueScarabGemExplosion,   greenScarabGemExplosion,
                          orangeScarabGemExplosion, purpleScarabGemExplosion,
                          redScarabGemExplosion,    yellowScarabGemExplosion};
  // Ice2 bursts like Ice; the conveyors have no effect.
  elementExplosions = {{{},
                        honeyExplosion,
                        iceExplosion,
                        syrupExplosion,
                        syrup2Explosion,
                        iceExplosion,
                        poisonedIceExplosion,
                        {},
                        {},
                        rainbowTileExplosion,
                        rainbowTileExplosion}};
  // Slots 0 and 1 share one pool, so both kinds show the same effect.
  collectableExposions = {{collectableExplosion,
                           collectableExplosion,
                           ballExplosion,
                           multilayerExplosionPool,
                           multilayer2ExplosionPool,
                           multilayer3ExplosionPool,
                           multilayerWithDrop1ExplosionPool,
                           multilayerWithDrop2ExplosionPool,
                           multilayerWithDrop3ExplosionPool,
                           movableWaterLilyExplosion,
                           movableWaterLilyActiveExplosion,
                           newMultilayerExplosionPool,
                           newMultilayer2ExplosionPool,
                           newMultilayer3ExplosionPool,
                           movableRainbowTileGeneratorExplosion1,
                           movableRainbowTileGeneratorExplosion2,
                           movableRainbowTileGeneratorExplosion3,
                           neutralColorfulDropExplosion,
                           redColorfulDropExplosion,
                           blueColorfulDropExplosion,
                           greenColorfulDropExplosion,
                           orangeColorfulDropExplosion,
                           purpleColorfulDropExplosion,
                           yellowColorfulDropExplosion}};

  // Each {} holds the place of a kind without an effect; removing one would shift every later
  // block to its neighbour's pool.
  const std::array<PoolRef, kSpecialBlockKinds> blocks = {{
      // 0 to 17
      marshmallowExplosion,
      chocolateExplosion,
      {},
      marshmallow2Explosion,
      marshmallow3Explosion,
      marshmallow4Explosion,
      waterLilyExplosion,
      waterLilyActiveExplosion,
      lampExplosion,
      lampActiveExplosion,
      lampActive2Explosion,
      itemsGeneratorExplosion,
      {},
      honeycomb4Explosion,
      honeycomb3Explosion,
      honeycomb2Explosion,
      honeycomb1Explosion,
      honeycombExplosion,
      // 18 to 24: the 2x2 cell parts
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      // 25 to 33: the three generator families share their stages' effects
      bonusGeneratorExplosion,
      bonusGeneratorActivatedExplosion,
      bonusGeneratorActivated2Explosion,
      bonusGeneratorExplosion,
      bonusGeneratorActivatedExplosion,
      bonusGeneratorActivated2Explosion,
      bonusGeneratorExplosion,
      bonusGeneratorActivatedExplosion,
      bonusGeneratorActivated2Explosion,
      // 34 to 45 are filled below
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      // 46 to 51
      {},
      keyPath,
      keyPathKey,
      connectedObs,
      connectedObsActive,
      {},
      // 52 to 58
      multilayerBlockLastParticlesPool,
      multilayerBlockParticles7Pool,
      multilayerBlockParticles6Pool,
      multilayerBlockParticles5Pool,
      multilayerBlockParticles4Pool,
      multilayerBlockParticles3Pool,
      multilayerBlockParticles2Pool,
      // 59 to 65
      rainbowTileGeneratorExplosionPool,
      rainbowTileGeneratorActiveExplosionPool,
      rainbowTileGeneratorActive2ExplosionPool,
      {},
      multilayerBlockParticlesPool,
      {},
      {},
      // 66 to 69
      colorGeneratorExplosionPool,
      colorGeneratorActiveExplosionPool,
      colorGeneratorActive2ExplosionPool,
      {},
      // 70 to 81
      linkedObsExplosion,
      linkedObs2Explosion,
      linkedObs3Explosion,
      linkedObs4Explosion,
      linkedObs5Explosion,
      layeredObstacleExposion,
      layeredObstacle2Exposion,
      layeredObstacle3Exposion,
      layeredObstacle4Exposion,
      layeredObstacle5Exposion,
      layeredObstacle6Exposion,
      {},
  }};
  // This must come before the loop below, because the table has empty handles at 34 to 45 and
  // would wipe the colour boxes if assigned after it.
  specialBlockExplosions = blocks;
  // The order here is that of the block kinds and differs from the gem colour order used above.
  const std::array<PoolRef, kColorBoxKinds / 2> oneLayerBoxes = {
      colorBoxRed, colorBoxBlue, colorBoxGreen, colorBoxYellow, colorBoxPurple, colorBoxOrange};
  // Each colour fills two neighbouring slots: i = 0 puts red at 34 and the shared pool at 35, and
  // i = 5 puts orange at 44 and the shared pool at 45.
  for (std::size_t i = 0; i < oneLayerBoxes.size(); ++i) {
    specialBlockExplosions[kFirstColorBox + 2 * i] = oneLayerBoxes[i];
    specialBlockExplosions[kFirstColorBox + 2 * i + 1] = colorBoxAllColors;
  }
}

const PoolRef& FxPool::GetCandyExplosionPool(CandyColor color) const {
  return Entry(candyExplosions, color);
}
const PoolRef& FxPool::GetBombGemExplosionPool(CandyColor color) const {
  return Entry(gemBombExplosions, color);
}
const PoolRef& FxPool::GetScarabGemExplosionPool(CandyColor color) const {
  return Entry(gemScarabsExplosions, color);
}
// Reads the fields directly rather than a list, so it doesn't depend on BuildLookups. Any value
// other than Horizontal gives the vertical beam.
const PoolRef& FxPool::GetStripedCandyExplosionPool(StripeDirection direction) const {
  return direction == StripeDirection::Horizontal ? horizontalStripedCandyExplosion
                                                  : verticalStripedCandyExplosion;
}
const PoolRef& FxPool::GetCollectableExplosionPool(CollectableType type) const {
  return Entry(collectableExposions, type);
}
// Elements 2 and 5 give the same ice pool, while 0, 7 and 8 give an empty handle.
const PoolRef& FxPool::GetElementExplosion(ElementType element) const {
  return Entry(elementExplosions, element);
}
// A placeholder slot such as 12 and an out-of-range value such as 82 both yield an empty handle,
// so callers can't tell them apart.
const PoolRef& FxPool::GetSpecialBlockExplosion(SpecialBlockType block) const {
  return Entry(specialBlockExplosions, block);
}

}  // namespace Palvenor::Game::Common
