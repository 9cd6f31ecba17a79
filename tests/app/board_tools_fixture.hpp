/*
 * Starts a headless game on a bare scene and readies its one board with pools and a fixed zoom, so
 * that a test only draws its grids and reads the driver's answer. The constructor leaves the board
 * without a level, so Build comes before any look at its pieces. Tests and driver share the same
 * live board: a field set on it directly shows in the next answer.
 */
#pragma once
// A level-play root with a board in the real game on the headless driver, built from drawn
// grids, for the tools' view of the board and its rules at rest.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../game/support/text_board.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Testing {

class BoardToolsTest : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "BoardTools";

  BoardToolsTest() : game(Options()) {
    game.GetWorld().RegisterScene(kScene, [](Engine::World& world) {
      auto& root = world.CreateObject("CoreGameplay");
      auto& camera = world.CreateObject("Camera", &root).AddComponent<Engine::Camera>();
      auto& board = *world.Instantiate(Game::Common::kGameBoardTemplate, &root)
                         .GetComponent<Game::Common::GameBoard>();
      board.mainCamera = camera;
    });
    game.GetWorld().LoadSceneNow(kScene);
    board = game.GetWorld().FindObjectOfType<Game::Common::GameBoard>();
    board->InitializeObjectPools();
    board->gameConfig.maxFieldSize = 9;
    board->gameConfig.defaultZoomLevel = 1;
  }

  static App::DriverOptions Options() {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.startScene = std::nullopt;
    return options;
  }

  void Build(const std::vector<std::string>& pieces,
             const std::vector<std::string>& elements = {}) {
    board->BuildLevel(Game::Testing::LevelFromText(pieces, elements));
    // Gives the new board half a second of game time to come to rest before a test reads it.
    game.Wait(0.5);
  }

  nlohmann::json Answer() { return nlohmann::json::parse(game.Answer()); }

  App::HeadlessGame game;
  // Owned by the world inside game, so it holds only while that scene stays loaded.
  Game::Common::GameBoard* board = nullptr;
};

}  // namespace Palvenor::Testing
