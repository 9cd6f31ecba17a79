/*
 * Answers the board's small questions about cells and pieces, and keeps the score, the booster
 * counts and the board's sounds. The lookups share the row-major lists tiles and tileElements,
 * whose indexes depend on the current level's width. SetTile writes a cell and the piece's own
 * coordinates together, so other code can go from either to the other. Questions about large
 * pieces are passed on to the mechanics.
 */
#include "game/board/game_board.hpp"

#include <algorithm>

#include "engine/core/enum_names.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/piece_templates.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Game::Common {

void PlayBoardSound(std::string_view name) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(name);
}

GameBoard::GameBoard() : GameBoard(MechanicList{}) {}

GameBoard::GameBoard(MechanicList mechanics) : GameMechanics(std::move(mechanics)) {
  ResetBoosterUsing();
}

void GameBoard::Start() {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->AddSounds(gameSounds);
}

void GameBoard::OnDestroy() {
  // Cancelled first, so that flows waiting on the level's token are told to stop before the rest
  // is taken down.
  levelLifetime_.Cancel();
  if (auto* render = GetWorld().GetSystem<Engine::RenderSystem>())
    render->SetLayerClip(kPiecesLayer, std::nullopt);
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->RemoveSounds(gameSounds);
}

Engine::GameObject* GameBoard::GetTile(int x, int y) const {
  // The range is tested on x and y, not on the index: with width 9, cell (9, 0) would otherwise
  // read index 9, the first cell of the next row.
  if (x < 0 || y < 0 || x >= level.width || y >= level.height) return nullptr;
  const auto index = static_cast<std::size_t>(CellIndex(x, y));
  return index < tiles.size() ? tiles[index].TryGet() : nullptr;
}

// The list must already cover the level. The piece's former cell is not emptied; a caller that
// moves a piece has to do that, or IndexOf may find the old cell.
void GameBoard::SetTile(Engine::GameObject* tile, int x, int y) {
  if (x < 0 || y < 0 || x >= level.width || y >= level.height) return;
  tiles[CellIndex(x, y)] = PieceRef(tile);
  if (auto* piece = tile ? tile->GetComponent<Tile>() : nullptr) {
    piece->board = this;
    piece->x = x;
    piece->y = y;
  }
}

Engine::GameObject* GameBoard::GetTileElement(int x, int y) const {
  const LevelTile* cell = level.TileAt(x, y);
  // The level cell decides: once its element is None, an object still in the list is not returned.
  if (!cell || cell->elementType == ElementType::None) return nullptr;
  const auto index = static_cast<std::size_t>(CellIndex(x, y));
  return index < tileElements.size() ? tileElements[index].TryGet() : nullptr;
}

bool GameBoard::IsSpecialCandy(const Engine::GameObject* tile) {
  return tile && (tile->GetComponent<StripedCandy>() || tile->GetComponent<WrappedCandy>() ||
                  tile->GetComponent<ColorBomb>());
}

bool GameBoard::IsNormalCandy(const Engine::GameObject* tile) {
  return tile && tile->GetComponent<Candy>() && !tile->GetComponent<StripedCandy>() &&
         !tile->GetComponent<WrappedCandy>();
}

bool GameBoard::IsMoreThanOneSizeTile(const Engine::GameObject* tile) const {
  return GameMechanics.Any<Mechanics::IMoreThanOneTileSizeGameMechanic>(
      [&](const auto& mechanic) { return mechanic.IsMoreThanOneTileSize(tile); });
}

// True for whatever level tile a mechanic claims as larger than one cell, not just for one size.
bool GameBoard::Is4x4LevelTile(const LevelTile* tile) const {
  return GameMechanics.Any<Mechanics::IMoreThanOneTileSizeGameMechanic>(
      [&](const auto& mechanic) { return mechanic.IsMoreThanOneTileSize(tile); });
}

int GameBoard::IndexOf(const Engine::GameObject* tile) const {
  // Without this test a null would match the first empty cell, whose handle also gives null.
  if (!tile) return -1;
  auto found = std::find_if(tiles.begin(), tiles.end(),
                            [&](const PieceRef& piece) { return piece.TryGet() == tile; });
  return found == tiles.end() ? -1 : static_cast<int>(found - tiles.begin());
}

void GameBoard::UpdateScore(int score) {
  // score is an amount to add: 100 and then 60 show 160. The total grows even without a HUD.
  gameState.score += score;
  if (auto* hud = gameUi.Get()) {
    hud->SetScore(gameState.score);
    hud->SetProgressBar(gameState.score);
  }
}

void GameBoard::CreateSpawnParticles(glm::vec2 position) {
  if (!fxPool) return;
  if (auto* effect = PlaceFromPool(fxPool->spawnParticles, position))
    for (auto* particles : effect->GetComponentsInChildren<Engine::ParticleSystem>())
      particles->Play();
}

bool GameBoard::BoosterMode() const {
  auto* screen = gameScene.Get();
  return screen && screen->IsBoosterMode();
}

// Gives each booster type an entry of 0, so readers find a count for unused boosters too.
void GameBoard::ResetBoosterUsing() {
  boosterUsing.clear();
  for (const auto type : Engine::EnumValues<BoosterType>()) boosterUsing[type] = 0;
}

}  // namespace Palvenor::Game::Common
