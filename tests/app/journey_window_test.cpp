#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "../engine/support/temp_folder.hpp"
#include "app/board_view.hpp"
#include "app/game_host.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "window_app.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
constexpr Engine::ImageSize kScreen{540, 960};

// Runs the real game in the window. Once the first level is ready it picks a move the board
// offers and has the X server drag a real pointer from one piece onto the other; it quits when
// the board has played that move, or after a while.
class DragApp final : public WindowApp {
 public:
  DragApp(Engine::World& world, std::string title) : WindowApp(world), title_(std::move(title)) {}
  ~DragApp() override { Join(); }
  void Join() {
    if (dragger_.joinable()) dragger_.join();
  }

  int limitBefore = -1;
  int limitAfter = -1;
  int dragged = -1;
  int Turns() const { return turns_; }

  void ReadLimit() {
    if (auto* board = world_.FindObjectOfType<Game::Common::GameBoard>())
      limitAfter = board->currentLimit;
  }

 private:
  void AfterFrame() override {
    if (!dragger_.joinable()) StartDrag();
  }
  bool Done() const override { return turns_ > 0 && frames_ > turnFrame_ + 30; }
  void StartDrag() {
    auto* board = world_.FindObjectOfType<Game::Common::GameBoard>();
    if (!board || !App::HoldsLevel(*board) || !App::IsBoardReady(*board)) return;
    const App::BoardView view = App::ReadBoard(*board);
    if (view.swaps.empty()) return;
    limitBefore = board->currentLimit;
    turnsSubscription_ = board->OnTurn.Subscribe(nullptr, [this] {
      if (turns_++ == 0) turnFrame_ = frames_;
    });
    const glm::ivec2 a(view.cells[view.swaps[0][0]].pixel);
    const glm::ivec2 b(view.cells[view.swaps[0][1]].pixel);
    dragger_ = std::thread([this, a, b] {
      dragged = DriveWindow(title_, {"mousemove",
                                     "--window",
                                     "%1",
                                     std::to_string(a.x),
                                     std::to_string(a.y),
                                     "mousedown",
                                     "1",
                                     "sleep",
                                     "0.1",
                                     "mousemove",
                                     "--window",
                                     "%1",
                                     std::to_string((a.x + b.x) / 2),
                                     std::to_string((a.y + b.y) / 2),
                                     "sleep",
                                     "0.1",
                                     "mousemove",
                                     "--window",
                                     "%1",
                                     std::to_string(b.x),
                                     std::to_string(b.y),
                                     "sleep",
                                     "0.1",
                                     "mouseup",
                                     "1"});
    });
  }

  std::string title_;
  std::thread dragger_;
  Engine::Subscription turnsSubscription_;
  int turns_ = 0;
  int turnFrame_ = 0;
};

}  // namespace

// A player who agreed to the terms starts straight in the first level; in a real window on the
// test display a drag through the X server swaps two pieces and spends a move.
TEST(JourneyWindow, ARealDragPlaysAMoveOfTheFirstLevel) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Engine::Testing::TempFolder temp;
  const fs::path save = temp.Path() / "window_journey.json";
  std::ofstream(save) << R"({"AgreeWithPrivacyPolicy": 1})";

  const std::string title = fmt::format("LumiradelJourney{}", getpid());
  Platform::SdlPlatform platform({.title = title, .size = kScreen});
  App::HostOptions options;
  options.resourceFolders = {LUMIRADEL_JOURNEY_LEVELS_DIR, LUMIRADEL_RESOURCES_DIR};
  options.saveFile = save;
  App::GameHost host(platform.Services(), options);
  DragApp app(host.GetWorld(), title);
  platform.Run(app);
  app.Join();
  app.ReadLimit();
  ASSERT_EQ(app.dragged, 0) << "xdotool failed, or the level never got ready";
  EXPECT_EQ(app.Turns(), 1) << "the drag never reached the board";
  EXPECT_EQ(app.limitAfter, app.limitBefore - 1) << "a move was spent";
}

}  // namespace Palvenor::Testing
