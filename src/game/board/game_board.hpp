#pragma once
// The board of the level-play screen: it owns the running level, its cells and pieces, the
// game state and the mechanics, and runs the turn. It lives across levels; each level has one
// lifetime on it, and starting the next level (or leaving) ends the last one's flows, tweens
// and delayed calls.
//
// One class, one source file per concern: set-up (game_board_setup.cpp), the making and placing
// of pieces (game_board_pieces.cpp), the cells, frame and elements (game_board_cells.cpp), the
// geometry and camera (game_board_geometry.cpp), the level lifetime (game_board_lifetime.cpp),
// the possible swaps and the reshuffle (game_board_swaps.cpp), touch input and swaps
// (game_board_input.cpp), boosters (game_board_boosters.cpp), match handling and explosions
// (game_board_matches.cpp), hits on elements, blocks and collectables (game_board_destroy.cpp),
// gravity and the turn loop (game_board_gravity.cpp), the end-of-level awarding
// (game_board_awarding.cpp), the level start (game_board_start.cpp) and the small queries
// (game_board.cpp).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/reactive/reactive.hpp"
#include "engine/render/camera.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/event.hpp"
#include "game/board/board_views.hpp"
#include "game/board/combos/combo_detector.hpp"
#include "game/board/conveyor/transporter.hpp"
#include "game/board/mechanics/game_mechanics.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/tile.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/model/enumerations.hpp"
#include "game/model/game_configuration.hpp"
#include "game/model/game_state.hpp"
#include "game/model/level.hpp"
#include "game/model/match_detector.hpp"

namespace Palvenor::Game::Common {

using PieceRef = Engine::Ref<Engine::GameObject>;
// The pieces that each possible swap would line up, for the hint.
using HintGroups = std::vector<TileList>;

// How the board sits on the screen, in world units (one a unit of the 1080 x 1920 canvas):
// the frame around the cells, a margin beside it, and the bands that the HUD above and the
// booster bar below keep. Template data.
struct BoardFit {
  float frameOutset = 0;  // how far the frame reaches past the outer cells
  float sideMargin = 0;   // between the frame and the screen's side
  float hudBand = 0;      // above the board
  float boosterBand = 0;  // below the board
};

class GameBoard final : public Engine::Component {
  LUMI_COMPONENT(GameBoard)
 public:
  // One possible move: the two pieces to exchange.
  struct Swap {
    PieceRef tileA;
    PieceRef tileB;
  };

  GameBoard();
  explicit GameBoard(MechanicList mechanics);
  GameBoard(const GameBoard&) = delete;

  // Set in the scene.
  ViewRef<IBoardScreen> gameScene;
  ViewRef<IBoardHud> gameUi;
  ViewRef<IBoardBoosterBar> boosterBar;
  // Absent: the level has no tutorial.
  ViewRef<ITutorialManager> tutorialManager;
  Engine::Ref<TilePool> tilePool;
  Engine::Ref<FxPool> fxPool;
  // Its world y is the vertical centre of the board.
  Engine::Ref<Engine::GameObject> boardCenter;
  // The board's own sounds, known to the sound manager while the board exists.
  std::vector<std::string> gameSounds;
  Engine::Ref<Engine::Camera> mainCamera;
  Engine::Ref<Engine::GameObject> tapToSkipText;
  BoardFit fit;

  // The running level and its counters.
  Level level;
  int remainedMoves = 0;
  GameState gameState;
  int currentLimit = 0;
  // Raised for every move the player makes.
  Engine::Event<> OnTurn;

  // Row-major, index x + y * width; an empty handle is an empty cell.
  std::vector<PieceRef> tiles;
  std::vector<PieceRef> tileElements;
  // World position of each cell's centre.
  std::vector<glm::vec2> tilePositions;
  float tileW = 0;
  float tileH = 0;

  // Input and the turn.
  bool drag = false;
  PieceRef selectedTile;
  std::vector<Swap> possibleSwaps;
  PieceRef lastSelectedTile;
  int lastSelectedTileX = 0;
  int lastSelectedTileY = 0;
  CandyColor lastSelectedCandyColor = CandyColor::Blue;
  PieceRef lastOtherSelectedTile;
  int lastOtherSelectedTileX = 0;
  int lastOtherSelectedTileY = 0;
  CandyColor lastOtherSelectedCandyColor = CandyColor::Blue;
  GameConfiguration gameConfig;
  bool currentlyAwarding = false;
  bool canSkipAwarding = false;
  bool IsTutorialMode = false;
  bool inputLocked = false;
  // The collectable kinds that refills may still bring.
  std::vector<CollectableType> eligibleCollectables;
  bool isTransporterProcessed = false;
  bool boosterUsed = false;
  SwapDirection swapDirection = SwapDirection::Horizontal;
  bool currentlySwapping = false;
  HorizontalMatchDetector horizontalMatchDetector;
  VerticalMatchDetector verticalMatchDetector;
  TshapedMatchDetector tShapedMatchDetector;
  LshapedMatchDetector lShapedMatchDetector;
  int consecutiveCascades = 0;
  ComboDetector comboDetector;
  // Made anew for every level.
  Transporter transporterController;
  std::vector<Match> matches;
  int autoCombinationStep = 0;
  Engine::Subject<HintGroups> onSwapAvailablesChanged;
  MechanicArray GameMechanics;
  bool isGravityInProgress = false;
  // How often each booster was used in this level.
  std::map<BoosterType, int> boosterUsing;
  Engine::CancellationSource currentAwardingCancellationToken;
  int bonusRushCounter = 0;

  // Set-up.
  void InitializeObjectPools();
  // The configuration, then the selected level.
  void LoadLevel();
  // Builds the board for the selected level's file.
  void ResetLevelData();
  // Builds the board for a level in hand; ResetLevelData reads the file and comes here.
  void BuildLevel(Level newLevel);

  // Pieces.
  Engine::GameObject* CreateTileFromLevel(const LevelTile* levelTile, int x, int y);
  // A random piece for the cell that completes no line with its neighbours; not put in the
  // cell list.
  Engine::GameObject* CreateTile(int x, int y, bool runtime, bool cannotBeCollectable);
  Engine::GameObject* GetTile(int x, int y) const;
  // Writes the cell, and the piece's own cell with it.
  void SetTile(Engine::GameObject* tile, int x, int y);
  // Puts the piece in the cell at once and slides its picture there; the tween belongs to the
  // level.
  Engine::Tween SlideTile(Engine::GameObject& tile, int x, int y, double seconds);
  Engine::GameObject* GetTileElement(int x, int y) const;
  CandyColor GetRandomCandyColor() const;
  // Back to the pool it came from; a piece without one is switched off.
  static void ReturnToPool(Engine::GameObject& piece);

  // Possible swaps. The line tests at a cell: the piece there and its run of candies of its
  // colour, left then right (up then down); true for three or more. The list may hold a pair
  // even when the result is false.
  bool HasHorizontalMatch(int x, int y, TileList& match) const;
  bool HasVerticalMatch(int x, int y, TileList& match) const;
  // The row's line, else the column's, whose list then replaces the row's.
  bool HasMatch(int x, int y, TileList& match) const;
  // Every exchange of neighbours that lines up three of a colour, in scan order; the lines of
  // the unblocked ones go to hintGroups.
  std::vector<Swap> DetectPossibleSwaps(HintGroups& hintGroups);
  // Ice under either piece, or either piece a block.
  bool isSwapBlocked(const Swap& swap) const;
  // A colour bomb beside a candy, neither on ice: the first such pair.
  bool getHasPlayableColorBomb(TileList& bonus) const;
  // Two special pieces side by side, neither on ice: a pair for each column that has one.
  bool getHasBonusMatch(TileList& bonus) const;
  // The cell's piece is special and so is one of its four neighbours, ice or not.
  bool HasBonusMatch(int x, int y) const;
  // New plain candies for the plain candies and bomb gems; special pieces, scarabs, blocks and
  // collectables stay.
  void RegenerateLevel();
  // Reshuffles until something is playable (or the attempts run out), then publishes the list.
  void CheckExistenceOfPossibleSwaps();
  // For cells changed while the board rests outside a turn: the moves are found again, and the
  // board is reshuffled when none is left.
  void RecheckMovesAtRest();

  // Touch input and swaps. Once a frame in normal play: a press picks a piece, a drag onto a
  // neighbour swaps, combines or bounces back.
  void HandleInput();
  // Counts one move: raises OnTurn, restarts the cascade count and spends a move.
  void PerformMove();
  // The object under the touch, the highest sprite first; none when nothing is there.
  Engine::GameObject* HitTest(glm::vec2 screenPixels) const;
  // The four orthogonal neighbours of a cell, by cell index.
  bool AreNeighbours(int indexA, int indexB) const;
  // A mechanic whose cells count as ice claims the cell; false off the board.
  bool IsCellOnIce(int index) const;

  // Boosters, once a frame while one is armed.
  void HandleBoosterInput(IBoosterButton& button);
  void HandleSwitchBoosterInput(IBoosterButton& button);
  bool CanApplyBooster(Engine::GameObject* hit) const;
  // One stored booster spent, counted and reported; the button shows the new count.
  void ConsumeBooster(IBoosterButton& button);
  // The Lollipop, Bomb and Cross boosters' explosion of one piece.
  void ExplodeTileViaBooster(Engine::GameObject* tile);

  // Match handling and explosions. One pass over the board's matches; true when it cleared
  // any, after the turn it started has come to rest.
  Engine::Task<bool> HandleMatches(bool isPlayerMatch, Engine::CancellationToken token = {});
  // Clears the piece and everything its blast sets off.
  void ExplodeTile(Engine::GameObject* tile, bool didAnySpecialCandyExplode);
  // Gathers the chain of blasts that starts at the piece, depth first, each object once.
  void ExplodeTileRecursive(Engine::GameObject* tile, TileList& explodedTiles);
  // Removes one piece for a combination or a mechanic; explodeByTiles caused the hit.
  void ExplodeTileNonRecursive(Engine::GameObject* tile, const TileList& explodeByTiles = {});
  // Fires the special pieces a combination has just made, one after another.
  Engine::Task<> ExplodeGeneratedTilesAsync(TileList genTiles);
  // A new special piece in the cell, replacing what it holds.
  Engine::GameObject* CreateColorBomb(int x, int y);
  Engine::GameObject* CreateHorizontalStripedTile(int x, int y, CandyColor color);
  Engine::GameObject* CreateVerticalStripedTile(int x, int y, CandyColor color);
  Engine::GameObject* CreateWrappedTile(int x, int y, CandyColor color);

  // What a hit reaches besides the piece: the element under it, blocks and collectables in its
  // cell and beside it. The questions ask every mechanic.
  bool isIce(const LevelTile* levelTile) const;
  bool isObstacle(const Engine::GameObject* tile) const;
  bool isComplexObstacle(const Engine::GameObject* tile) const;
  // Removed by the board itself: effect, count, score, back to its pool.
  bool isDestroyableItem(const Engine::GameObject* tile) const;
  void DestroyElements(int idx);
  void DestroySpecialBlocks(Engine::GameObject* tile, bool didAnySpecialCandyExplode);
  void DestroySpecialBlocksInternal(Engine::GameObject* tile, bool didAnySpecialCandyExplode,
                                    Engine::GameObject* explodedTile);
  void DestroyCollectables(Engine::GameObject* tile, bool didAnySpecialCandyExplode);
  void DestroyCollectablesInternal(Engine::GameObject* tile, bool didAnySpecialCandyExplode,
                                   Engine::GameObject* explodedTile);
  // Sets the all-chocolate and all-poisoned-ice flags once nothing of them is left.
  void UpdateGoalsAfterDestroy();
  // Counts an exploded striped gem for an active bonus rush.
  void UpdateBonusRushCount(Engine::GameObject* tile);
  bool isBombGemExploded() const;

  // Gravity and the turn loop: brings the board back to rest.
  Engine::Task<> ApplyGravityAsync(float delay, Engine::CancellationToken token = {});
  // One gravity step, falls and top refill; true when a column was refilled.
  bool ApplyGravityInternal();
  // The gem generator's refill; true when it made pieces.
  Engine::Task<bool> FillEmptyTiles();
  // Collects the collectables that reached the bottom; true when it collected any.
  bool CheckCollectables();
  float getGravityFallSpeed() const;

  // The end-of-level awarding: the moves left become special pieces that fire.
  Engine::Task<> AwardSpecialCandies();
  // The player's tap: what is left becomes score at once.
  void EndAwardingSpecialCandies();

  // The level start: the tutorial, the chosen bonuses and the win streak's rewards.
  Engine::Task<> StartGame();
  // The level start runs: outside its tutorial, input opens only when it has ended.
  bool levelStarting = false;
  // One random gem becomes the special piece of the bonus.
  Engine::Task<> PlaceBonus(DailyBonusType bonusType);
  // Extra moves: the moves left become extraCount.
  void Continue(int extraCount);
  void UpdateLimitText();
  void EndGame() {}
  // Completes once no turn is running.
  Engine::Task<> WaitForApplyingGravity();

  // Queries.
  static bool IsSpecialCandy(const Engine::GameObject* tile);
  static bool IsNormalCandy(const Engine::GameObject* tile);
  bool IsMoreThanOneSizeTile(const Engine::GameObject* tile) const;
  bool Is4x4LevelTile(const LevelTile* tile) const;
  // The piece's cell, found by the object itself; -1 when it is in none.
  int IndexOf(const Engine::GameObject* tile) const;
  int CellIndex(int x, int y) const { return x + y * level.width; }

  void UpdateScore(int score);
  void CreateSpawnParticles(glm::vec2 position);

  bool CurrentlyAwarding() const { return currentlyAwarding; }
  bool CanSkipAwarding() const { return canSkipAwarding; }
  bool BoosterUsed() const { return boosterUsed; }
  bool BoosterMode() const;
  const std::vector<Match>& Matches() const { return matches; }
  int GetBonusRushCounter() const { return bonusRushCounter; }
  void OnBoosterModeEnabled() { boosterUsed = true; }

  // The running level's lifetime: flows wait on its token, and the board's tweens and delayed
  // calls end with it.
  Engine::CancellationToken LevelToken() const { return levelLifetime_.Token(); }
  Engine::Tween DelayedCall(double seconds, std::function<void()> call);
  // Ends the running level's flows, tweens and delayed calls; the screen calls it when the
  // player leaves the level, and every level reset starts with it.
  void EndLevelLifetime();

  // The camera's half height that shows the whole board between the HUD and the booster bar.
  float FitCamera(Engine::ImageSize screen) const;
  glm::vec2 CellPosition(int x, int y) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ClearTurnState();
  void ResetBoosterUsing();
  void CollectEligibleCollectables();
  void ResetCountersAndHud();
  void ResetPools();
  void PlaceLevelPieces(bool randomCandies);
  void PlacePieceAt(Engine::GameObject& piece, int x, int y);
  void LayOutCells();
  void CreateCellElements();
  void SizeCamera();
  void ClipPiecesToBoard();
  void FillAbsentLevelCells();
  // Set-up's own reshuffle: it publishes every list it computes and opens no popup.
  void DetectSwapsAtSetUp();
  void DetectAndPublishSwaps();
  bool HasFreeSwap() const;
  bool HasPlayablePair() const;
  bool IsOnIce(int x, int y) const;
  bool IsPlayableCandy(int x, int y) const;
  void ReplaceWithPlainCandy(Engine::GameObject& old, int x, int y);
  Engine::GameObject* TakePiece(const PoolRef& pool, int x, int y);
  Engine::GameObject* CreateBombGem(CandyColor color, int x, int y, bool random);
  std::vector<CandyColor> ColorsCompletingNoLine(int x, int y) const;
  CandyColor PickColor(std::vector<CandyColor> colors) const;

  // Touch input, swaps and boosters (game_board_input.cpp, game_board_boosters.cpp).
  // From an accepted move or booster until the board is at rest, no other is taken.
  bool IsBoardBusy() const;
  // The dragged piece and the one under the finger change cells, and the move is recorded.
  void ExchangeForMove(Engine::GameObject& selected, Engine::GameObject& hit, bool withColors);
  // Lifts the dragged piece and slides the two into each other's place; once the dragged one
  // has arrived it is put down and arrived runs.
  void SlidePair(Engine::GameObject& selected, Engine::GameObject& hit, double seconds,
                 std::function<void()> arrived);
  void StartCombination(Engine::GameObject& selected, Engine::GameObject& hit,
                        std::unique_ptr<Combo> combo);
  void StartValidSwap(Engine::GameObject& selected, Engine::GameObject& hit);
  void StartWrongSwap(Engine::GameObject& selected, Engine::GameObject& hit);
  Engine::Task<> FireCombination(std::shared_ptr<Combo> combo, Engine::CancellationToken level);
  // Match handling after a swap; a swap that cleared nothing leaves the board at rest.
  Engine::Task<> MatchAfterSwap(Engine::CancellationToken level);
  void StartSwitchSwap(Engine::GameObject& selected, Engine::GameObject& hit,
                       Engine::Ref<Engine::Component> button, BoosterType type);
  void SpendBooster(BoosterType type, IBoosterButton* button);

  // The end-of-level awarding (game_board_awarding.cpp).
  Engine::Task<> ConvertMovesAsync(Engine::CancellationToken token);
  Engine::Task<> FireAwardedAsync(Engine::CancellationToken token);
  Engine::GameObject* FirstSpecialPiece() const;
  int CountSpecialPieces() const;
  void ShowTapToSkip(bool shown);
  void EarnBonusRushProgress() const;

  // Match handling, hits and gravity.
  // The configured score of a cleared piece, block or collectable, by its kind.
  int TileScore(const Engine::GameObject* tile) const;
  static void PlayBoardSound(std::string_view name);
  // The pop of a cleared piece: a take higher for each step of the move's cascade, so that a
  // cascade rises.
  void PlayMatchSound() const;
  // A special piece from the pool put into the cell, replacing what the cell holds.
  Engine::GameObject* PlaceSpecialPiece(const PoolRef& pool, int x, int y);
  bool IsHoleCell(int x, int y) const;
  // Some piece stands, by its own cell, on a cell whose element is poisoned ice.
  bool AnyPieceOnPoisonedIce() const;
  // The first collectable mechanic that claims the piece; none for other pieces.
  Mechanics::ICollectableGameMechanic* CollectableMechanicOf(const Engine::GameObject* tile) const;
  // The pieces of the board's matches, read from their cells before anything is cleared.
  std::vector<TileList> MatchedPieces() const;
  // Falls of one gravity step: every piece that is not a block drops to the lowest free cell
  // below it, over holes, down to the first block.
  void DropPieces(double seconds);
  // New pieces from above for the free cells down to each column's first block; true when any.
  bool RefillColumnsFromTop(double seconds);
  // Sends a collected item to the goal panel, where it goes back to its pool.
  void FlyToGoalPanel(Engine::GameObject& item);
  // The pools under the piece and effect holders, in their walk order.
  std::vector<PoolRef> Pools() const;

  Engine::CancellationSource levelLifetime_;
  // Found while the pools are still empty: once filled they hold thousands of copies, and a
  // walk through those to find the pools again took longer than the rest of a level's set-up.
  std::vector<PoolRef> pools_;
};

}  // namespace Palvenor::Game::Common
