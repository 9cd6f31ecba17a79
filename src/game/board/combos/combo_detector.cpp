#include "game/board/combos/combo_detector.hpp"

namespace Palvenor::Game::Common {

std::unique_ptr<Combo> ComboDetector::GetCombo(Tile*, Tile*) const {
  return nullptr;
}

}  // namespace Palvenor::Game::Common
