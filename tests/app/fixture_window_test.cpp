#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "../platform/test_support.hpp"
#include "app/game_host.hpp"
#include "app/headless_game.hpp"
#include "engine/render/render_system.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "widget_fixture.hpp"

namespace Palvenor::Testing {
namespace {

constexpr Engine::ImageSize kScreen{540, 960};
constexpr int kFramesBeforeGivingUp = 60 * 30;
constexpr int kFramesAfterThePress = 30;
constexpr int kChannelTolerance = 40;
// The star and the sparkles move, so a small share of the picture differs between two runs.
constexpr double kMostPixelsDiffering = 0.04;

void PrepareFixture(Engine::World& world) {
  RegisterWidgetFixture(world);
  world.GetSystem<Engine::RenderSystem>()->SetSortingLayers({"Default", "Effects"});
  world.LoadSceneNow(kFixtureScene);
}

// Runs the fixture in the window until its button was pressed and a moment has passed.
class FixtureApp final : public Engine::IApplication {
 public:
  explicit FixtureApp(Engine::World& world) : world_(world) {}
  void Frame(double dt, const Engine::InputFrame& input) override {
    world_.Frame(dt, input);
    auto* screen = world_.FindObjectOfType<FixtureScreen>();
    if (screen && screen->presses > 0) ++framesSincePress_;
    ++frames_;
  }
  void Draw(Engine::DrawList& list, Engine::ImageSize output) override {
    world_.Draw(list, output);
  }
  bool WantsToQuit() const override {
    return framesSincePress_ > kFramesAfterThePress || frames_ > kFramesBeforeGivingUp;
  }
  int TargetFrameRate() const override { return 60; }

 private:
  Engine::World& world_;
  int frames_ = 0;
  int framesSincePress_ = 0;
};

}  // namespace

// The widget-kit scene in a real window on the test display: a click sent through the X server
// presses its button, and the window shows what the headless driver draws for the same scene.
TEST(WidgetFixtureWindow, AnswersARealClickAndLooksAsHeadless) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Engine::Testing::TempFolder temp;
  const std::string folder = temp.Path().string();

  // The headless twin tells where the button is and how the pressed screen looks.
  nlohmann::json play;
  {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = kScreen;
    options.startScene.reset();
    App::HeadlessGame twin(options);
    PrepareFixture(twin.GetWorld());
    auto answer = nlohmann::json::parse(twin.Execute("wait 0.5"));
    for (const auto& b : answer["buttons"])
      if (b["name"] == "Play") play = b;
    ASSERT_FALSE(play.is_null());
    twin.Tap(play["x"].get<float>(), play["y"].get<float>());
    twin.Wait(0.5);
    ASSERT_TRUE(twin.Shot(folder + "/fixture_headless.png"));
  }

  const std::string title = fmt::format("LumiradelFixture{}", getpid());
  Platform::SdlPlatform platform({.title = title, .size = kScreen});
  App::HostOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  options.startScene.reset();
  App::GameHost host(platform.Services(), options);
  PrepareFixture(host.GetWorld());
  FixtureApp app(host.GetWorld());

  int clicked = -1;
  std::thread clicker([&] {
    clicked = Platform::Testing::RunProgram({"xdotool", "search", "--sync", "--name", title,
                                             "sleep", "1", "mousemove", "--window", "%1",
                                             std::to_string(play["x"].get<int>()),
                                             std::to_string(play["y"].get<int>()), "click", "1"});
  });
  platform.Run(app);
  clicker.join();
  ASSERT_EQ(clicked, 0) << "xdotool failed";
  auto* screen = host.GetWorld().FindObjectOfType<FixtureScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->presses, 1) << "the click never reached the button";
  ASSERT_TRUE(platform.Renderer().SaveScreenshot(folder + "/fixture_window.png"));

  auto window = Platform::Testing::LoadPng(folder + "/fixture_window.png");
  auto drawn = Platform::Testing::LoadPng(folder + "/fixture_headless.png");
  ASSERT_TRUE(window && drawn);
  ASSERT_EQ(window->w, drawn->w);
  ASSERT_EQ(window->h, drawn->h);
  EXPECT_LT(Platform::Testing::ShareOfDifferentPixels(window.get(), drawn.get(), kChannelTolerance),
            kMostPixelsDiffering);
}

}  // namespace Palvenor::Testing
