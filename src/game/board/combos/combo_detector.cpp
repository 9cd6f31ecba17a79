/*
 * Maps a pair of pieces to the combination that will clear the board for them. GetCombo turns away
 * a missing piece, Pick tests the types of the pair, and GetCombo then stores both pieces in the
 * result. The tests are symmetric, so the order of the pair decides only which piece becomes
 * tileA.
 */
#include "game/board/combos/combo_detector.hpp"

#include "game/board/combos/combos.hpp"
#include "game/board/pieces/candy.hpp"

namespace Palvenor::Game::Common {
namespace {

template <class Kind>
bool Is(const Tile* tile) {
  return dynamic_cast<const Kind*>(tile) != nullptr;
}

template <class Kind>
bool Either(const Tile* a, const Tile* b) {
  return Is<Kind>(a) || Is<Kind>(b);
}

template <class Kind>
bool Both(const Tile* a, const Tile* b) {
  return Is<Kind>(a) && Is<Kind>(b);
}

std::unique_ptr<Combo> Pick(const Tile* a, const Tile* b) {
  if (Both<ColorBomb>(a, b)) return std::make_unique<TwoColorBombCombo>();
  if (Either<ColorBomb>(a, b)) {
    // Special gems are tested before Candy, so one that also casts to Candy still gets its own
    // combination.
    if (Either<WrappedCandy>(a, b)) return std::make_unique<ColorBombWithWrappedCandyCombo>();
    if (Either<StripedCandy>(a, b)) return std::make_unique<ColorBombWithStripedCandyCombo>();
    if (Either<Candy>(a, b)) return std::make_unique<ColorBombWithCandyCombo>();
    return nullptr;
  }
  if (Both<WrappedCandy>(a, b)) return std::make_unique<TwoWrappedCandyCombo>();
  if (Either<WrappedCandy>(a, b) && Either<StripedCandy>(a, b))
    return std::make_unique<WrappedWithStripedCandyCombo>();
  if (Both<StripedCandy>(a, b)) return std::make_unique<TwoStripedCandyCombo>();
  return nullptr;
}

}  // namespace

std::unique_ptr<Combo> ComboDetector::GetCombo(Tile* tileA, Tile* tileB) const {
  if (!tileA || !tileB) return nullptr;
  auto combo = Pick(tileA, tileB);
  if (combo) {
    // Resolve relies on both handles, so they are set before the combination leaves here.
    combo->tileA = tileA;
    combo->tileB = tileB;
  }
  return combo;
}

}  // namespace Palvenor::Game::Common
