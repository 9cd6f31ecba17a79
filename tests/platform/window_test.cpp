/*
 * Checks the SDL platform from three sides: the single line it prints when no display exists, the
 * parsing of window sizes, and a real window compared with the headless platform. The window test
 * gets a click from a second process while the platform's loop runs, then carries the marker it
 * left over to a second application drawn headless. Both pictures go through PNG files before they
 * are compared.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/headless/headless_platform.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "test_support.hpp"

namespace Palvenor::Platform {
namespace {
using Testing::MarkerApp;

// At the 60 frames a second MarkerApp asks for, this is 30 seconds; it ends the loop when no click
// arrives.
constexpr int kFramesBeforeGivingUp = 60 * 30;
constexpr int kChannelTolerance = 24;
constexpr double kMostPixelsDiffering = 0.01;

TEST(SdlPlatform, WithoutADisplayReportsItInOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in a child process, so the variables it unsets are still there for the tests
  // that follow.
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        try {
          SdlPlatform platform({});
        } catch (const NoDisplayError& error) {
          std::fprintf(stderr, "%s\n", error.what());
          std::exit(1);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "^lumiradel: no display available \\(.+\\)\n$");
}

TEST(SdlPlatform, ParsesWindowSizes) {
  EXPECT_EQ(ParseWindowSize("540x960")->height, 960);
  for (const char* bad : {"", "540", "x960", "540x", "0x10", "-5x10", "5x10x", "a5x10"}) {
    EXPECT_FALSE(ParseWindowSize(bad)) << bad;
  }
}

// A real window on the test display: a click sent through the X server lands in the game's
// picture, and the window shows what the headless platform draws for the same state.
TEST(SdlPlatform, WindowAnswersAClickAndDrawsWhatHeadlessDraws) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // the test needs no sound device, nor its warnings
  Testing::TempDir dir;
  Testing::WriteWav(dir / "click.wav", 22050, 1, 0.1);
  const std::string title = "LumiradelWindowTest" + std::to_string(getpid());
  // Wider than 3:4, so the picture is 360 pixels wide from x = 140, between margins.
  SdlPlatform platform({.title = title, .size = Engine::ImageSize{640, 480}});
  MarkerApp app(platform.Services(), dir / "click.wav");
  app.QuitAfterRelease(3);
  app.maxFrames = kFramesBeforeGivingUp;

  int clicked = -1;
  // Run holds this thread until the application quits, so the click has to come from another. The
  // title carries the process id, which keeps the search from matching another run's window.
  std::thread clicker([&] {
    clicked = Testing::RunProgram({"xdotool", "search", "--sync", "--name", title, "mousemove",
                                   "--window", "%1", "240", "200", "click", "1"});
  });
  platform.Run(app);
  // Joined before any ASSERT: a failed one returns from the test, and destroying a thread that is
  // still joinable ends the process. The join also makes clicked readable here.
  clicker.join();
  ASSERT_EQ(clicked, 0) << "xdotool failed";
  ASSERT_TRUE(app.marker) << "the click never arrived";
  // 240 in the window less the margin of 140 gives 100; there is no margin above, so y stays 200.
  EXPECT_EQ(*app.marker, glm::vec2(100, 200));
  EXPECT_EQ(platform.Services().device->ScreenSize().width, 360);
  ASSERT_TRUE(platform.Renderer().SaveScreenshot(dir / "window.png"));

  HeadlessPlatform headless({.size = {360, 480}});
  MarkerApp twin(headless.Services(), dir / "click.wav");
  // The twin gets no press of its own; the copied marker is what puts both applications in the
  // same state.
  twin.marker = app.marker;
  headless.SetApplication(&twin);
  ASSERT_TRUE(headless.Screenshot(dir / "headless.png"));

  SurfaceHandle window = Testing::LoadPng(dir / "window.png");
  SurfaceHandle drawn = Testing::LoadPng(dir / "headless.png");
  ASSERT_TRUE(window && drawn);
  ASSERT_EQ(window->w, drawn->w);
  ASSERT_EQ(window->h, drawn->h);
  EXPECT_LT(Testing::ShareOfDifferentPixels(window.get(), drawn.get(), kChannelTolerance),
            kMostPixelsDiffering);
}

}  // namespace
}  // namespace Palvenor::Platform
