/*
 * Answers each question from the board's current pieces and level and stores nothing, so an answer
 * holds only until the board next changes. A piece's kind is worked out from the components it
 * carries, while elements and holes come from the level's own cells.
 */
#include "game/board/game_board_cells_view.hpp"

#include "game/board/game_board.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/scarab_gem.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {

int GameBoardCells::Width() const {
  return board_.level.width;
}

int GameBoardCells::Height() const {
  return board_.level.height;
}

CellPiece GameBoardCells::PieceAt(int x, int y) const {
  const Engine::GameObject* piece = board_.GetTile(x, y);
  if (!piece) return {};
  // These three kinds are settled before the candy test and carry no colour in the result.
  if (piece->GetComponent<ColorBomb>()) return {PieceKind::ColorBomb};
  if (piece->GetComponent<SpecialBlock>()) return {PieceKind::SpecialBlock};
  if (piece->GetComponent<Collectable>()) return {PieceKind::Collectable};
  const auto* candy = piece->GetComponent<Candy>();
  if (!candy) return {};
  if (const auto* striped = piece->GetComponent<StripedCandy>())
    return {PieceKind::StripedCandy, candy->color, striped->direction};
  // Later tests override earlier ones: a piece with both WrappedCandy and ScarabGem is a
  // ScarabGem. The lamp mark counts only for an otherwise plain candy.
  PieceKind kind = PieceKind::Candy;
  if (piece->GetComponent<WrappedCandy>()) kind = PieceKind::WrappedCandy;
  if (piece->GetComponent<BombGem>()) kind = PieceKind::BombGem;
  if (piece->GetComponent<ScarabGem>()) kind = PieceKind::ScarabGem;
  if (kind == PieceKind::Candy && candy->isFromLamp) kind = PieceKind::LampCandy;
  return {kind, candy->color};
}

ElementType GameBoardCells::ElementAt(int x, int y) const {
  const LevelTile* cell = board_.level.TileAt(x, y);
  return cell ? cell->elementType : ElementType::None;
}

bool GameBoardCells::IsHole(int x, int y) const {
  // The cast of a null cell gives null, so a missing cell is not a hole.
  return dynamic_cast<const HoleTile*>(board_.level.TileAt(x, y)) != nullptr;
}

}  // namespace Palvenor::Game::Common
