#pragma once
// A headless world with the board's templates and one board made from them, its pools filled,
// for board tests: build it from a level or a drawn grid, step frames, and read it back drawn.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/services.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/game_board.hpp"
#include "game/board/game_board_cells_view.hpp"
#include "game_world.hpp"
#include "text_board.hpp"

namespace Palvenor::Game::Testing {

// A fresh instance of each mechanic, in the order given.
template <class... Mechanic>
Common::MechanicList MechanicsOf() {
  Common::MechanicList list;
  (list.push_back(std::make_unique<Mechanic>()), ...);
  return list;
}

class BoardWorld {
 public:
  explicit BoardWorld(Common::MechanicFactory mechanics = {}) {
    game.world.AddSystem<Engine::Physics2D>(game.world);
    Common::RegisterBoardTemplates(game.world, std::move(mechanics));
    board = game.world.Instantiate(Common::kGameBoardTemplate).GetComponent<Common::GameBoard>();
    board->InitializeObjectPools();
    board->gameConfig.maxFieldSize = kMaxFieldSize;
    board->gameConfig.defaultZoomLevel = 1;
  }

  Common::GameBoard& Board() { return *board; }
  void Build(Common::Level level) { board->BuildLevel(std::move(level)); }
  void Build(const std::vector<std::string>& pieces, const std::vector<std::string>& elements = {},
             std::vector<Common::CandyColor> colors = {}) {
    Build(LevelFromText(pieces, elements, std::move(colors)));
  }
  void Reseed(std::uint64_t seed) { Engine::Rng().Seed(seed); }
  void Step(int frames = 1) { game.Step(frames); }
  void Run(double seconds) { Step(static_cast<int>(seconds / GameWorld::kFrame + 0.5)); }

  // The pieces as drawn grids; "#" a hole.
  std::vector<std::string> Rows() const {
    const Common::GameBoardCells cells(*board);
    return DrawRows(cells, [&](int x, int y) { return cells.IsHole(x, y); });
  }

  static constexpr int kMaxFieldSize = 9;

  GameWorld game;
  Engine::Ref<Common::GameBoard> board;
};

}  // namespace Palvenor::Game::Testing
