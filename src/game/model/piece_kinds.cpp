#include "game/model/piece_kinds.hpp"

namespace Palvenor::Game::Common {

PieceKinds::PieceKinds(std::initializer_list<SpecialBlockType> blocks,
                       std::initializer_list<CollectableType> collectables) {
  for (const auto type : blocks) blocks_.set(static_cast<std::size_t>(type));
  for (const auto type : collectables) collectables_.set(static_cast<std::size_t>(type));
}

const PieceKinds& PieceKinds::Game() {
  // Add each kind here with its piece and its mechanic.
  using enum SpecialBlockType;
  static const PieceKinds kinds({Marshmallow,
                                 Marshmallow2,
                                 Marshmallow3,
                                 Marshmallow4,
                                 Chocolate,
                                 WaterLily,
                                 WaterLilyActive,
                                 ItemsGenerator,
                                 Honeycomb4,
                                 Honeycomb3,
                                 Honeycomb2,
                                 Honeycomb,
                                 Honeycomb2Alt,
                                 ColorBoxRed,
                                 ColorBoxRed2,
                                 ColorBoxBlue,
                                 ColorBoxBlue2,
                                 ColorBoxGreen,
                                 ColorBoxGreen2,
                                 ColorBoxYellow,
                                 ColorBoxYellow2,
                                 ColorBoxPurple,
                                 ColorBoxPurple2,
                                 ColorBoxOrange,
                                 ColorBoxOrange2,
                                 MultilayerBlock,
                                 MultilayerBlock2,
                                 MultilayerBlock3,
                                 MultilayerBlock4,
                                 MultilayerBlock5,
                                 MultilayerBlock6,
                                 MultilayerBlock7,
                                 MultilayerBlock8,
                                 LayeredObstacle,
                                 LayeredObstacle2,
                                 LayeredObstacle3,
                                 LayeredObstacle4,
                                 LayeredObstacle5,
                                 LayeredObstacle6,
                                 Lamp,
                                 LampActive,
                                 LampActive2,
                                 BonusGenerator,
                                 BonusGeneratorActivated,
                                 BonusGeneratorActivated2,
                                 BonusBombGenerator,
                                 BonusBombGeneratorActivated,
                                 BonusBombGeneratorActivated2,
                                 BonusDoubleGenerator,
                                 BonusDoubleGeneratorActivated,
                                 BonusDoubleGeneratorActivated2,
                                 KeyPath,
                                 KeyPathKey,
                                 ConnectedObs,
                                 ConnectedObsActive,
                                 LinkedObs,
                                 LinkedObsLayer2,
                                 LinkedObsLayer3,
                                 LinkedObsLayer4,
                                 LinkedObsLayer5,
                                 SyrupGenerator,
                                 BigBombBox,
                                 NMCollectableGenerator,
                                 LampGenerator,
                                 MultiColorBox,
                                 UnbreakableCollectionRed,
                                 UnbreakableCollectionGreen,
                                 UnbreakableCollectionYellow,
                                 UnbreakableCollectionBlue,
                                 UnbreakableCollectionOrange,
                                 UnbreakableCollectionPurple},
                                {});
  return kinds;
}

}  // namespace Palvenor::Game::Common
