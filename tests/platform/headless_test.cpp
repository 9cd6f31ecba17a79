/*
 * Runs a small marker application on the headless platform, which moves on a frame at a time when
 * Step is called. Input goes in with a step; time, sounds, links and a screenshot are then read
 * back and compared. No window is opened for any of it.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.hpp"
#include "test_support.hpp"

namespace Palvenor::Platform {
namespace {
using namespace std::chrono_literals;
using Testing::MarkerApp;
using Testing::Near;
using Testing::PixelAt;

TEST(HeadlessPlatform, StepsFixedFramesOnItsOwnClockAndRecordsSoundsAndLinks) {
  Testing::TempDir dir;
  Testing::WriteWav(dir / "click.wav", 22050, 1, 0.25);
  const auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 9h;
  HeadlessPlatform platform({.size = {360, 480}, .start = start, .language = "ru"});
  MarkerApp app(platform.Services(), dir / "click.wav");
  platform.SetApplication(&app);

  // 59 empty steps and the press below make 60 frames; as they must add up to 1.0 second, a step
  // is 1/60 second.
  for (int i = 0; i < 59; ++i) platform.Step();
  Engine::InputFrame press;
  press.pointer = {100, 200};
  press.pressed = press.down = true;
  platform.Step(press);
  EXPECT_EQ(app.frames, 60);
  EXPECT_NEAR(app.elapsed, 1.0, 1e-9);
  Engine::IDevice& device = *platform.Services().device;
  EXPECT_NEAR(std::chrono::duration<double>(device.Now() - start).count(), 1.0, 1e-6);
  // A jump moves the wall clock without a step: 86400 seconds for the day plus the 1 already
  // played.
  platform.Device().Jump(24h);
  EXPECT_NEAR(std::chrono::duration<double>(device.Now() - start).count(), 86401.0, 1e-6);
  EXPECT_EQ(device.Language(), "ru");
  EXPECT_EQ(device.ScreenSize().width, 360);

  Engine::InputFrame back;
  back.back = true;
  platform.Step(back);
  EXPECT_EQ(platform.Sounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(platform.Urls(), std::vector<std::string>{"https://example.org/lumiradel"});
  // SDL's video part must remain unopened, so the platform works without a display.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(HeadlessPlatform, ScreenshotShowsTheCurrentFrame) {
  Testing::TempDir dir;
  Testing::WriteWav(dir / "click.wav", 22050, 1, 0.25);
  HeadlessPlatform platform({.size = {360, 480}});
  MarkerApp app(platform.Services(), dir / "click.wav");
  platform.SetApplication(&app);
  Engine::InputFrame press;
  press.pointer = {200, 300};
  press.pressed = true;
  platform.Step(press);
  ASSERT_TRUE(platform.Screenshot(dir / "shot.png"));

  SurfaceHandle shot = Testing::LoadPng(dir / "shot.png");
  ASSERT_TRUE(shot);
  // The size is settled first, because the pixel checks below use fixed positions in a 360x480
  // picture.
  ASSERT_EQ(shot->w, 360);
  ASSERT_EQ(shot->h, 480);
  EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 20), MarkerApp::kBar));
  EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 450), MarkerApp::kField));
  // The marker is expected exactly where the press above put the pointer.
  EXPECT_TRUE(Near(PixelAt(shot.get(), 200, 300), MarkerApp::kMarker));
  EXPECT_TRUE(Near(PixelAt(shot.get(), 30, 80), {40, 200, 90, 255}));
  EXPECT_TRUE(Near(PixelAt(shot.get(), 90, 80), {90, 120, 240, 255}));
  // Counts instead of testing one pixel, so the letter may shift a little: more than 100 of the 60
  // * 40 = 2400 pixels must be close to white.
  int letterPixels = 0;  // the L's stem is white, somewhere below y = 160
  for (int y = 160; y < 220; ++y) {
    for (int x = 20; x < 60; ++x)
      letterPixels += Testing::Close(PixelAt(shot.get(), x, y), {255, 255, 255, 255}, 8);
  }
  EXPECT_GT(letterPixels, 100);
}

}  // namespace
}  // namespace Palvenor::Platform
