/*
 * Registers the templates of the pieces and effects, and the template that builds a whole game
 * board from them. Building a board adds the GameBoard component with its mechanics, fills one
 * child object with pools of tiles and another with pools of effects, and then hands the board its
 * pools, centre, fitting measures and sound names. The pools are made from template names, so the
 * templates those names stand for are registered ahead of the board's own.
 */
#include <algorithm>
#include <iterator>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/big_block_templates.hpp"
#include "game/board/pieces/block_templates.hpp"
#include "game/board/pieces/collectable_templates.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/generator_templates.hpp"
#include "game/board/pieces/linked_templates.hpp"
#include "game/board/pieces/piece_templates.hpp"

namespace Palvenor::Game::Common {
namespace {

using Engine::GameObject;

// Enough of each gem for a full board of one colour, and of each effect for a big cascade;
// an empty pool makes another copy when asked.
constexpr int kGemsOfAColour = 24;
// Counted per colour for the striped, wrapped, bomb and scarab gems, so each of those kinds asks
// for 4 x 6 = 24 copies. The colour bomb has a single pool, and asks for 4 in all.
constexpr int kSpecialGemsOfAKind = 4;
constexpr int kCellsOfAShade = 41;
constexpr int kFrameCells = 81;
constexpr int kBeltCells = 24;
constexpr int kBurstsOfAColour = 12;
constexpr int kBeams = 18;
// Also a count per colour where the effect comes in colours: the bomb gem and scarab bursts ask
// for 4 of each.
constexpr int kBlasts = 4;

// The bands kept free for the HUD above the board and the booster bar below it, in units of
// the 1080 x 1920 canvas, and the margin beside the frame.
constexpr float kHudBand = 460;
constexpr float kBoosterBand = 400;
constexpr float kSideMargin = 18;

// The board's own sounds.
const std::vector<std::string> kBoardSounds = {
    "Error", "woosh", "Trellowin", "CandyFalling", "BoosterCreated", "BoosterAward", "Win",
    "Collectable", "ColorBomb", "LineVerticalHorizontal", "CandyWrap", "BombBooster",
    "LollipopBooster", "ColorBombBooster", "GoalDzinj",
    // The cell elements and the layered and spreading blocks.
    "Ice", "Ice2", "Honey", "Syrup1", "Syrup2", "RainbowTile1", "RainbowTile2", "ChocolateExpand",
    "Marshmallow", "Marshmallow2", "Marshmallow3", "Marshmallow4", "ColorBox", "ColorBox2",
    "Honeycomb", "Honeycomb2", "Honeycomb3", "Honeycomb4", "WaterLily", "WaterLilyActive",
    "ItemsGenerator", "Chocolate", "MultilayerBlock", "MultilayerBlock2", "MultilayerBlock3",
    "MultilayerBlock4", "MultilayerBlock5", "MultilayerBlock6", "MultilayerBlock7",
    "MultilayerBlock8", "LayeredObstacle", "LayeredObstacle2", "LayeredObstacle3",
    "LayeredObstacle4", "LayeredObstacle5", "LayeredObstacle6",
    // The lamps and the bonus generators.
    "Lamp", "LampActive", "LampActive2", "BonusGenerator", "BonusGeneratorActivated",
    "BonusGeneratorActivated2", "BonusBombGenerator", "BonusBombGeneratorActivated",
    "BonusBombGeneratorActivated2", "BonusDoubleGenerator", "BonusDoubleGeneratorActivated",
    "BonusDoubleGeneratorActivated2",
    // The 2x2 blocks.
    "BigBombBox", "NMCollectableGenerator", "LampGenerator", "UnbreakableCollection",
    // The linked groups and the key path.
    "ConnectedObs", "LinkedObs", "LinkedObsLayer2", "LinkedObsLayer3", "LinkedObsLayer4",
    "LinkedObsLayer5", "KeyPath", "KeyPathKey"};

// Makes one pool for each colour, all held by the same object, and stores each at the index given
// by its colour's enum value. The callers unpack the result by position, so that index decides
// which named member a pool ends up in.
ColorPools EachColor(GameObject& holder, int size, std::string (*templateOf)(CandyColor)) {
  ColorPools pools;
  for (const CandyColor color : Engine::EnumValues<CandyColor>())
    pools[static_cast<std::size_t>(color)] = MakePool(holder, templateOf(color), size);
  return pools;
}

// EachColor takes a plain function of a colour alone, so each stripe direction gets a function
// that fixes it.
std::string Horizontal(CandyColor color) {
  return StripedTemplate(color, StripeDirection::Horizontal);
}
std::string Vertical(CandyColor color) {
  return StripedTemplate(color, StripeDirection::Vertical);
}

// Only the pieces that exist get a pool; every other kind looks up to nothing.
void BuildTilePool(GameObject& object) {
  auto& pools = object.AddComponent<TilePool>();
  // 24 copies for each of six colours: 144 plain gems.
  const ColorPools candy = EachColor(object, kGemsOfAColour, CandyTemplate);
  const ColorPools horizontal = EachColor(object, kSpecialGemsOfAKind, Horizontal);
  const ColorPools vertical = EachColor(object, kSpecialGemsOfAKind, Vertical);
  const ColorPools wrapped = EachColor(object, kSpecialGemsOfAKind, WrappedTemplate);
  const ColorPools bombGem = EachColor(object, kSpecialGemsOfAKind, BombGemTemplate);
  const ColorPools scarab = EachColor(object, kSpecialGemsOfAKind, ScarabTemplate);
  // The array is turned into a tuple so that it can be assigned to six members at once. The
  // members must stand in the order of CandyColor's values: blue, green, orange, purple, red,
  // yellow. They are matched by position, not by name, so a changed enum order would put gems into
  // another colour's pool without a compile error, while a different number of colours would not
  // compile. The other unpackings here and in BuildFxPool follow the same rule.
  std::tie(pools.blueCandyPool, pools.greenCandyPool, pools.orangeCandyPool, pools.purpleCandyPool,
           pools.redCandyPool, pools.yellowCandyPool) = std::tuple_cat(candy);
  std::tie(pools.blueHorizontalStripedCandyPool, pools.greenHorizontalStripedCandyPool,
           pools.orangeHorizontalStripedCandyPool, pools.purpleHorizontalStripedCandyPool,
           pools.redHorizontalStripedCandyPool, pools.yellowHorizontalStripedCandyPool) =
      std::tuple_cat(horizontal);
  std::tie(pools.blueVerticalStripedCandyPool, pools.greenVerticalStripedCandyPool,
           pools.orangeVerticalStripedCandyPool, pools.purpleVerticalStripedCandyPool,
           pools.redVerticalStripedCandyPool, pools.yellowVerticalStripedCandyPool) =
      std::tuple_cat(vertical);
  std::tie(pools.blueWrappedCandyPool, pools.greenWrappedCandyPool, pools.orangeWrappedCandyPool,
           pools.purpleWrappedCandyPool, pools.redWrappedCandyPool, pools.yellowWrappedCandyPool) =
      std::tuple_cat(wrapped);
  std::tie(pools.blueBombGemPool, pools.greenBombGemPool, pools.orangeBombGemPool,
           pools.purpleBombGemPool, pools.redBombGemPool, pools.yellowBombGemPool) =
      std::tuple_cat(bombGem);
  std::tie(pools.blueScarabGemPool, pools.greenScarabGemPool, pools.orangeScarabGemPool,
           pools.purpleScarabGemPool, pools.redScarabGemPool, pools.yellowScarabGemPool) =
      std::tuple_cat(scarab);
  // From here on the pieces have no colour to choose by, so each member gets a pool directly.
  pools.colorBombCandyPool = MakePool(object, kColorBombTemplate, kSpecialGemsOfAKind);
  pools.darkBgTilePool = MakePool(object, kCellDarkTemplate, kCellsOfAShade);
  pools.lightBgTilePool = MakePool(object, kCellLightTemplate, kCellsOfAShade);
  pools.framePool = MakePool(object, kFrameTemplate, kFrameCells);
  pools.transporterClockwise = MakePool(object, kBeltClockwiseTemplate, kBeltCells);
  pools.transporterAnticlockwise = MakePool(object, kBeltAnticlockwiseTemplate, kBeltCells);
  // The other families of pieces are given the same holder and the same component, so one TilePool
  // serves the whole board.
  AddBlockPools(object, pools);
  AddGeneratorPools(object, pools);
  AddLinkedPools(object, pools);
  AddBigBlockPools(object, pools);
  AddCollectablePools(object, pools);
}

void BuildFxPool(GameObject& object) {
  auto& pools = object.AddComponent<FxPool>();
  // Plain bursts ask for 12 of each colour, 72 in all, and the two special kinds below for 24
  // each.
  const ColorPools bursts = EachColor(object, kBurstsOfAColour, BurstTemplate);
  const ColorPools gemBursts = EachColor(object, kBlasts, BombGemBurstTemplate);
  const ColorPools scarabBursts = EachColor(object, kBlasts, ScarabBurstTemplate);
  std::tie(pools.blueCandyExplosion, pools.greenCandyExplosion, pools.orangeCandyExplosion,
           pools.purpleCandyExplosion, pools.redCandyExplosion, pools.yellowCandyExplosion) =
      std::tuple_cat(bursts);
  std::tie(pools.blueBombGemExplosion, pools.greenBombGemExplosion, pools.orangeBombGemExplosion,
           pools.purpleBombGemExplosion, pools.redBombGemExplosion, pools.yellowBombGemExplosion) =
      std::tuple_cat(gemBursts);
  std::tie(pools.blueScarabGemExplosion, pools.greenScarabGemExplosion,
           pools.orangeScarabGemExplosion, pools.purpleScarabGemExplosion,
           pools.redScarabGemExplosion, pools.yellowScarabGemExplosion) =
      std::tuple_cat(scarabBursts);
  pools.bombGemTimerExposion = MakePool(object, kBombGemFuseBlastTemplate, kBlasts);
  // Each beam template fills two separate pools of 18, one for the striped gems and one for the
  // projectiles, so 36 copies are asked for in each direction.
  pools.horizontalStripedCandyExplosion = MakePool(object, kHorizontalBeamTemplate, kBeams);
  pools.verticalStripedCandyExplosion = MakePool(object, kVerticalBeamTemplate, kBeams);
  // The Cross booster's projectiles fire the stripes' beams.
  pools.horizontalProjectileExplosion = MakePool(object, kHorizontalBeamTemplate, kBeams);
  pools.verticalProjectileExplosion = MakePool(object, kVerticalBeamTemplate, kBeams);
  pools.wrappedCandyExplosion = MakePool(object, kShockRingTemplate, kBlasts);
  pools.colorBombExplosion = MakePool(object, kColorBombRaysTemplate, kBlasts);
  // A pool of one, so a second big bomb at the same moment needs a further copy.
  pools.bigBombExplosionPool = MakePool(object, kBigBombTemplate, 1);
  pools.spawnParticles = MakePool(object, kSpawnTemplate, kBlasts);
  // A striped gem counted for the bonus rush sparkles as a new gem does.
  pools.bonusRushCounterParticles = MakePool(object, kSpawnTemplate, kBlasts);
  AddBlockEffectPools(object, pools);
  AddGeneratorEffectPools(object, pools);
  AddLinkedEffectPools(object, pools);
  AddBigBlockEffectPools(object, pools);
  AddCollectableEffectPools(object, pools);
}

void BuildGameBoard(GameObject& root, const MechanicFactory& mechanics) {
  Engine::World& world = root.GetWorld();
  // The factory is called for each board built, so every board gets a mechanic list from its own
  // call; an empty factory gives an empty list.
  auto& board = root.AddComponent<GameBoard>(mechanics ? mechanics() : MechanicList{});
  auto& tiles = world.CreateObject("TilePool", &root);
  BuildTilePool(tiles);
  auto& effects = world.CreateObject("FxPool", &root);
  BuildFxPool(effects);
  // The pools sit on children of the root, so the board is given references to them once they are
  // filled.
  board.tilePool = tiles.GetComponent<TilePool>();
  board.fxPool = effects.GetComponent<FxPool>();
  // The board sits in the middle of the space between the HUD's band and the booster bar's.
  auto& centre = world.CreateObject("BoardCenter", &root);
  // With bands of 460 above and 400 below, the offset is (400 - 460) / 2 = -30: the wider HUD band
  // pushes the centre 30 units down. On a canvas 1920 high, the free space runs from 400 to 1460,
  // and its middle, 930, is 30 below 960.
  centre.GetTransform().SetLocalPosition({0, (kBoosterBand - kHudBand) / 2});
  board.boardCenter = centre;
  board.fit = {.frameOutset = kFrameOutset,
               .sideMargin = kSideMargin,
               .hudBand = kHudBand,
               .boosterBand = kBoosterBand};
  // This assignment replaces the whole list, so the collectables' sounds are appended after it;
  // the other way round they would be lost.
  board.gameSounds = kBoardSounds;
  std::ranges::copy(CollectableSounds(), std::back_inserter(board.gameSounds));
}

}  // namespace

void RegisterBoardTemplates(Engine::World& world, MechanicFactory mechanics) {
  RegisterPieceTemplates(world);
  RegisterEffectTemplates(world);
  RegisterBlockTemplates(world);
  RegisterGeneratorTemplates(world);
  RegisterLinkedTemplates(world);
  RegisterBigBlockTemplates(world);
  RegisterCollectableTemplates(world);
  // The factory is moved into the stored function, which runs later, after this call has returned.
  // Nothing of the board is built here; each use of the template runs BuildGameBoard on the root
  // it is given.
  world.RegisterTemplate(kGameBoardTemplate, [mechanics = std::move(mechanics)](GameObject& root) {
    BuildGameBoard(root, mechanics);
  });
}

}  // namespace Palvenor::Game::Common
