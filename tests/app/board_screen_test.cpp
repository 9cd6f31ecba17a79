// A set-up level board in the real game on the headless driver: the dusk background, the frame,
// cells, gems and conveyors of a 9 x 9 board with holes, and belts carrying their gems. The
// pictures it takes go to the test's temporary folder, for a look by eye.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../game/support/text_board.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/game_board.hpp"
#include "game/board/game_board_cells_view.hpp"
#include "game/board/pieces/tile.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Common::GameBoard;

// The constructor registers BuildScene under this name and loads it by the same name, so the two
// uses have to match.
constexpr const char* kScene = "BoardScreen";

// The garden's board: corners cut away, a belt round the middle.
const std::vector<std::string> kPieces = {
    "# . . . . . . . #", ". . . . . . . . .", ". . R- . . . . . .",
    ". . . . . . . . .", ". . . . # . . . .", ". . . G+ . . B| . .",
    ". . . . . . . . .", ". . . * . . . . .", "# # . . . . . # #",
};
// Laid over kPieces cell for cell, so a symbol here belongs to the piece in the same row and
// column. The G+ at column 3, row 5 rides on a belt, while the hole at column 4, row 4 has none.
const std::vector<std::string> kElements = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . > > > . . . .", ". . > . . > . . .", ". . > > > > . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// Runs when the constructor loads kScene. The camera is made first because both the canvas and the
// board are handed it, which puts the background and the pieces in one view. No level is built
// here: the board stays empty until a test fills it.
void BuildScene(Engine::World& world) {
  auto& root = world.CreateObject("CoreGameplay");
  auto& camera = world.CreateObject("Camera", &root).AddComponent<Engine::Camera>();
  auto& canvasObject = world.CreateObject("Canvas", &root);
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.worldCamera = camera;
  canvas.sortingLayer = "Background";
  Game::skin::Background(canvasObject);
  auto& board =
      *world.Instantiate(Game::Common::kGameBoardTemplate, &root).GetComponent<GameBoard>();
  board.mainCamera = camera;
}

// Each test gets a game of its own at the screen size of its parameter, with the scene loaded but
// the board still bare. A test therefore calls InitializeObjectPools first and then either
// BuildLevel or LoadLevel.
class BoardScreen : public ::testing::TestWithParam<Engine::ImageSize> {
 protected:
  BoardScreen() : game(Options()) {
    game.GetWorld().RegisterScene(kScene, BuildScene);
    game.GetWorld().LoadSceneNow(kScene);
  }
  static App::DriverOptions Options() {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    // GetParam can be read this early because GoogleTest sets the parameter before it constructs
    // the fixture, and game is initialised from these options ahead of the constructor's body.
    options.size = GetParam();
    options.startScene = std::nullopt;
    return options;
  }
  // The file name is joined on directly, as TempDir ends in a separator. Callers put the screen
  // size in the name, or the runs for the three sizes would overwrite each other's pictures.
  std::string Picture(const std::string& name) const { return ::testing::TempDir() + name; }

  App::HeadlessGame game;
};

TEST_P(BoardScreen, ASetUpBoardWithHolesFitsTheScreen) {
  auto& board = *game.GetWorld().FindObjectOfType<GameBoard>();
  board.InitializeObjectPools();
  // A level built from text is given its field size and zoom by hand, before BuildLevel; the test
  // that calls LoadLevel gets its configuration along with the level instead.
  board.gameConfig.maxFieldSize = 9;
  board.gameConfig.defaultZoomLevel = 1;
  board.BuildLevel(Game::Testing::LevelFromText(kPieces, kElements));
  game.Wait(0.5);
  const auto size = GetParam();
  EXPECT_TRUE(game.Shot(Picture(fmt::format("board_{}x{}.png", size.width, size.height))));

  // The stripe's beam, the wrapped blast's ring, the colour bomb's rays and a gem's shards.
  for (auto [x, y] : {std::pair{2, 2}, {3, 5}, {3, 7}, {0, 1}, {6, 6}}) {
    // GetTile takes the column and then the row: {3, 5} is the G+ in the sixth line of kPieces,
    // {3, 7} is the *, and {0, 1} and {6, 6} are plain dots. The result is used unchecked, so a
    // pair must not name a # cell such as {0, 0} or {4, 4}.
    auto* piece = board.GetTile(x, y)->GetComponent<Game::Common::Tile>();
    piece->Explode();
    piece->ShowExplosionFx(*board.fxPool);
  }
  game.Wait(0.1);
  EXPECT_TRUE(game.Shot(Picture(fmt::format("board_fx_{}x{}.png", size.width, size.height))));
  const auto answer = nlohmann::json::parse(game.Answer());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

TEST_P(BoardScreen, ALevelLoadsFromItsFileWithTheConfiguration) {
  auto& manager = game.GetWorld().CreateObject("PuzzleMatchManager");
  manager.AddComponent<Game::Common::CoinsSystem>();
  // LoadLevel takes no argument; the level number comes from here, so the manager has to exist
  // with its level set before the board loads.
  manager.AddComponent<Game::Common::PuzzleMatchManager>().lastSelectedLevel = 2;
  auto& board = *game.GetWorld().FindObjectOfType<GameBoard>();
  board.InitializeObjectPools();
  board.LoadLevel();
  game.Wait(0.5);
  EXPECT_EQ(board.level.id, 2);
  EXPECT_EQ(board.currentLimit, board.level.limit);
  EXPECT_GT(board.gameConfig.maxFieldSize, 0) << "the configuration came with the level";
  // The level must open at rest, with no match already lying on the board before the player has
  // moved.
  EXPECT_TRUE(Game::Common::SelectMatches(Game::Common::GameBoardCells(board)).empty());
  const auto size = GetParam();
  EXPECT_TRUE(game.Shot(Picture(fmt::format("level2_{}x{}.png", size.width, size.height))));
  const auto answer = nlohmann::json::parse(game.Answer());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

// Belts at rest and halfway through a step: a clockwise ring and an anticlockwise run.
TEST_P(BoardScreen, ConveyorsShowTheWayTheyRunAndCarryTheirGems) {
  // The ring covers columns 1 to 4 of rows 1 to 4, and the run covers columns 1 to 7 of row 6. A
  // symbol gives the sense of turning and not a direction on the screen, which is why all twelve
  // cells of the ring are the same >.
  const std::vector<std::string> belts = {
      ". . . . . . . . .", ". > > > > . . . .", ". > . . > . . . .",
      ". > . . > . . . .", ". > > > > . . . .", ". . . . . . . . .",
      ". < < < < < < < .", ". . . . . . . . .", ". . . . . . . . .",
  };
  auto& board = *game.GetWorld().FindObjectOfType<GameBoard>();
  board.InitializeObjectPools();
  board.gameConfig.maxFieldSize = 9;
  board.gameConfig.defaultZoomLevel = 1;
  board.BuildLevel(
      Game::Testing::LevelFromText(std::vector<std::string>(9, ". . . . . . . . ."), belts));
  game.Wait(0.3);
  const auto size = GetParam();
  EXPECT_TRUE(game.Shot(Picture(fmt::format("conveyor_{}x{}.png", size.width, size.height))));
  // The step plays out over game time, so it moves on only during the waits below: the picture is
  // taken 0.3 seconds in, and it has to be finished by 0.8.
  auto step = board.transporterController.UpdateTransporter(board);
  game.Wait(0.3);
  EXPECT_TRUE(game.Shot(Picture(fmt::format("conveyor_step_{}x{}.png", size.width, size.height))));
  game.Wait(0.5);
  // IsDone comes first so that the result of an unfinished step is never read.
  EXPECT_TRUE(step.IsDone() && step.Result());
  const auto answer = nlohmann::json::parse(game.Answer());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardScreen,
                         ::testing::Values(Engine::ImageSize{810, 1440},
                                           Engine::ImageSize{810, 1080},
                                           Engine::ImageSize{720, 1680}));

}  // namespace
}  // namespace Palvenor::Testing
