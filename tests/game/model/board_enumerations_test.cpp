/*
 * Pins the names and numbers of the board's enumerations, since files and stored data refer to
 * them. Listing flattens an enumeration into one line of name and number pairs, and the first test
 * compares that line with a literal, so renaming or renumbering a listed value fails there. The
 * second test relies on the same numbers: it checks that candies and special candies lead back to
 * their colour.
 */
#include "game/model/board_enumerations.hpp"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Common {
namespace {

// "Blue=0 Green=1 ...": every named value with its number, as files and stored data carry them.
template <class E>
std::string Listing() {
  std::string listing;
  // The order in which EnumValues yields the values is part of the compared text.
  for (const auto value : Engine::EnumValues<E>()) {
    // The separator goes in front of every entry but the first, so the text has no trailing space,
    // and an enumeration without values gives an empty string.
    if (!listing.empty()) listing += ' ';
    listing += fmt::format("{}={}", Engine::EnumName(value), static_cast<int>(value));
  }
  return listing;
}

TEST(BoardEnumerations, EveryValueHasItsNumber) {
  EXPECT_EQ(Listing<CandyColor>(), "Blue=0 Green=1 Orange=2 Purple=3 Red=4 Yellow=5");
  // The first six numbers equal those of CandyColor; RandomCandy follows at 6, where CandyColor
  // has no value.
  EXPECT_EQ(Listing<CandyType>(),
            "BlueCandy=0 GreenCandy=1 OrangeCandy=2 PurpleCandy=3 RedCandy=4 YellowCandy=5 "
            "RandomCandy=6");
  // Three runs of six, each in CandyColor's order: horizontal from 0, vertical from 6, wrapped
  // from 12. RedCandyVerticalStriped is 6 + 4 = 10. ColorBomb at 18 stands outside the runs,
  // although 18 modulo 6 is 0, the number of Blue.
  EXPECT_EQ(Listing<SpecialCandyType>(),
            "BlueCandyHorizontalStriped=0 GreenCandyHorizontalStriped=1 "
            "OrangeCandyHorizontalStriped=2 PurpleCandyHorizontalStriped=3 "
            "RedCandyHorizontalStriped=4 YellowCandyHorizontalStriped=5 "
            "BlueCandyVerticalStriped=6 GreenCandyVerticalStriped=7 OrangeCandyVerticalStriped=8 "
            "PurpleCandyVerticalStriped=9 RedCandyVerticalStriped=10 YellowCandyVerticalStriped=11 "
            "BlueCandyWrapped=12 GreenCandyWrapped=13 OrangeCandyWrapped=14 PurpleCandyWrapped=15 "
            "RedCandyWrapped=16 YellowCandyWrapped=17 ColorBomb=18");
  // Layers of one element need not be neighbours: Syrup1 and Syrup2 are 3 and 4, but Ice is 2 and
  // Ice2 is 5, so adding one does not lead from a layer to the next.
  EXPECT_EQ(Listing<ElementType>(),
            "None=0 Honey=1 Ice=2 Syrup1=3 Syrup2=4 Ice2=5 PoisonedIce=6 TransporterClockwise=7 "
            "TransporterAnticlockwise=8 RainbowTile1=9 RainbowTile2=10");
  // Ranges need care here. MultilayerBlock to MultilayerBlock7 run from 52 to 58, while
  // MultilayerBlock8 is 63. The colour boxes go in pairs from 34 in the order red, blue, green,
  // yellow, purple, orange, which is not CandyColor's order.
  EXPECT_EQ(
      Listing<SpecialBlockType>(),
      "Marshmallow=0 Chocolate=1 Unbreakable=2 Marshmallow2=3 Marshmallow3=4 Marshmallow4=5 "
      "WaterLily=6 WaterLilyActive=7 Lamp=8 LampActive=9 LampActive2=10 ItemsGenerator=11 "
      "GemGenerator=12 Honeycomb4=13 Honeycomb3=14 Honeycomb2=15 Honeycomb=16 Honeycomb2Alt=17 "
      "UnbreakableCollectionRed=18 UnbreakableCollectionGreen=19 UnbreakableCollectionYellow=20 "
      "UnbreakableCollectionBlue=21 UnbreakableCollectionOrange=22 "
      "UnbreakableCollectionPurple=23 BigBombBox=24 BonusGenerator=25 BonusGeneratorActivated=26 "
      "BonusGeneratorActivated2=27 BonusBombGenerator=28 BonusBombGeneratorActivated=29 "
      "BonusBombGeneratorActivated2=30 BonusDoubleGenerator=31 BonusDoubleGeneratorActivated=32 "
      "BonusDoubleGeneratorActivated2=33 ColorBoxRed=34 ColorBoxRed2=35 ColorBoxBlue=36 "
      "ColorBoxBlue2=37 ColorBoxGreen=38 ColorBoxGreen2=39 ColorBoxYellow=40 ColorBoxYellow2=41 "
      "ColorBoxPurple=42 ColorBoxPurple2=43 ColorBoxOrange=44 ColorBoxOrange2=45 "
      "ColorBoxAllColors=46 KeyPath=47 KeyPathKey=48 ConnectedObs=49 ConnectedObsActive=50 "
      "SyrupGenerator=51 MultilayerBlock=52 MultilayerBlock2=53 MultilayerBlock3=54 "
      "MultilayerBlock4=55 MultilayerBlock5=56 MultilayerBlock6=57 MultilayerBlock7=58 "
      "RainbowTileGenerator=59 RainbowTileGeneratorActive=60 RainbowTileGeneratorActive2=61 "
      "RainbowTileGeneratorDisable=62 MultilayerBlock8=63 NMCollectableGenerator=64 "
      "LampGenerator=65 ColorGenerator=66 ColorGeneratorActive=67 ColorGeneratorActive2=68 "
      "ColorGeneratorDisable=69 LinkedObs=70 LinkedObsLayer2=71 LinkedObsLayer3=72 "
      "LinkedObsLayer4=73 LinkedObsLayer5=74 LayeredObstacle=75 LayeredObstacle2=76 "
      "LayeredObstacle3=77 LayeredObstacle4=78 LayeredObstacle5=79 LayeredObstacle6=80 "
      "MultiColorBox=81");
  // The coloured drops start at 18 with red, blue, green, so subtracting 18 does not give a
  // CandyColor.
  EXPECT_EQ(
      Listing<CollectableType>(),
      "Cherry=0 Watermelon=1 Ball=2 MultilayerCollectableLayer1=3 MultilayerCollectableLayer2=4 "
      "MultilayerCollectableLayer3=5 MultilayerCollectableWithDropLayer1=6 "
      "MultilayerCollectableWithDropLayer2=7 MultilayerCollectableWithDropLayer3=8 "
      "MovableWaterlilly=9 MovableWaterlillyActive=10 NewMultilayerCollectableLayer1=11 "
      "NewMultilayerCollectableLayer2=12 NewMultilayerCollectableLayer3=13 "
      "MovableRainbowTileGeneratorLayer1=14 MovableRainbowTileGeneratorLayer2=15 "
      "MovableRainbowTileGeneratorLayer3=16 ColorfulDropNeutral=17 ColorfulDropRed=18 "
      "ColorfulDropBlue=19 ColorfulDropGreen=20 ColorfulDropOrange=21 ColorfulDropPurple=22 "
      "ColorfulDropYellow=23");
  EXPECT_EQ(Listing<StripeDirection>(), "Horizontal=0 Vertical=1");
  EXPECT_EQ(Listing<MatchType>(), "Horizontal=0 Vertical=1 TShaped=2 LShaped=3");
  EXPECT_EQ(Listing<LimitType>(), "Moves=0 Time=1");
  EXPECT_EQ(Listing<AwardedSpecialCandyType>(), "Striped=0 Wrapped=1");
  EXPECT_EQ(Listing<TileScoreType>(), "NormalCandy=0 SpecialCandy=1 SpecialBlock=2 Collectable=3");
  EXPECT_EQ(Listing<SwapDirection>(), "Horizontal=0 Vertical=1");
}

TEST(BoardEnumerations, SpecialCandiesCarryTheirColourInTheirNumber) {
  // Number 9 lies in the vertical run: 9 - 6 = 3, Purple.
  EXPECT_EQ(ColorOf(SpecialCandyType::PurpleCandyVerticalStriped), CandyColor::Purple);
  // Number 14 lies in the wrapped run: 14 - 12 = 2, Orange.
  EXPECT_EQ(ColorOf(SpecialCandyType::OrangeCandyWrapped), CandyColor::Orange);
  EXPECT_EQ(ColorOf(CandyType::YellowCandy), CandyColor::Yellow);
  EXPECT_FALSE(HasColor(CandyType::RandomCandy));
}

}  // namespace
}  // namespace Palvenor::Game::Common
