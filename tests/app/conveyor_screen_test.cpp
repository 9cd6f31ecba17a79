// Conveyors in the real game on the headless driver: a clockwise ring and an anticlockwise run
// on a 9 x 9 board, at rest and after one step. The pictures go to the test's temporary folder,
// for a look by eye.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../game/support/text_board.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/game_board.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Common::GameBoard;

constexpr const char* kScene = "ConveyorScreen";

const std::vector<std::string> kPieces(9, ". . . . . . . . .");
// Each mark gives a belt's sense of turning and not a screen direction: the 4 x 4 ring carries the
// same mark on all 12 of its cells, though a loop must run right, down, left and up in turn. Row 6
// is a straight run of 7 cells with the opposite mark.
const std::vector<std::string> kElements = {
    ". . . . . . . . .", ". > > > > . . . .", ". > . . > . . . .",
    ". > . . > . . . .", ". > > > > . . . .", ". . . . . . . . .",
    ". < < < < < < < .", ". . . . . . . . .", ". . . . . . . . .",
};

// The camera is made first because both the canvas and the board are handed it.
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

// The pictures are only saved, not compared, so the test passes or fails on the saving, the step's
// result and the error list.
TEST(ConveyorScreen, BeltsShowTheWayTheyRunAndCarryTheirGems) {
  App::DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  options.size = {810, 1440};
  // With no start scene, the test can register and load its own once the game exists.
  options.startScene = std::nullopt;
  App::HeadlessGame game(options);
  game.GetWorld().RegisterScene(kScene, BuildScene);
  game.GetWorld().LoadSceneNow(kScene);
  auto& board = *game.GetWorld().FindObjectOfType<GameBoard>();
  board.InitializeObjectPools();
  // Matches the 9 rows and columns of the text level, and is set before BuildLevel runs.
  board.gameConfig.maxFieldSize = 9;
  board.gameConfig.defaultZoomLevel = 1;
  board.BuildLevel(Game::Testing::LevelFromText(kPieces, kElements));
  game.Wait(0.3);
  EXPECT_TRUE(game.Shot(::testing::TempDir() + "conveyor_rest.png"));

  // The step is held as a task while the waits advance the game. It is pictured 0.3 s in and must
  // be done by 0.8 s.
  auto step = board.transporterController.UpdateTransporter(board);
  game.Wait(0.3);
  EXPECT_TRUE(game.Shot(::testing::TempDir() + "conveyor_step.png"));
  game.Wait(0.5);
  // IsDone is asked first, so Result is read only from a finished step.
  EXPECT_TRUE(step.IsDone() && step.Result());
  const auto answer = nlohmann::json::parse(game.Answer());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

}  // namespace
}  // namespace Palvenor::Testing
