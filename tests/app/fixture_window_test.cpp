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

#include "app/game_host.hpp"
#include "app/headless_game.hpp"
#include "engine/render/render_system.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "widget_fixture.hpp"

extern char** environ;

namespace Palvenor::Testing {
namespace {

constexpr Engine::ImageSize kScreen{540, 960};
constexpr int kFramesBeforeGivingUp = 60 * 30;
constexpr int kFramesAfterThePress = 30;
constexpr int kChannelTolerance = 40;
// The star and the sparkles move, so a small share of the picture differs between two runs.
constexpr double kMostPixelsDiffering = 0.04;

int RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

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

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadRgba(const std::string& path) {
  Surface loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

double ShareOfDifferentPixels(SDL_Surface* a, SDL_Surface* b) {
  int different = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(rowA[x + c] - rowB[x + c]));
      different += worst > kChannelTolerance;
    }
  }
  return static_cast<double>(different) / (a->w * a->h);
}

}  // namespace

// The widget-kit scene in a real window on the test display: a click sent through the X server
// presses its button, and the window shows what the headless driver draws for the same scene.
TEST(WidgetFixtureWindow, AnswersARealClickAndLooksAsHeadless) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string folder = ::testing::TempDir();

  // The headless twin tells where the button is and how the pressed screen looks.
  nlohmann::json play;
  {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = kScreen;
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
  App::GameHost host(platform.Services(), options);
  PrepareFixture(host.GetWorld());
  FixtureApp app(host.GetWorld());

  int clicked = -1;
  std::thread clicker([&] {
    clicked = RunProgram({"xdotool", "search", "--sync", "--name", title, "sleep", "1", "mousemove",
                          "--window", "%1", std::to_string(play["x"].get<int>()),
                          std::to_string(play["y"].get<int>()), "click", "1"});
  });
  platform.Run(app);
  clicker.join();
  ASSERT_EQ(clicked, 0) << "xdotool failed";
  auto* screen = host.GetWorld().FindObjectOfType<FixtureScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->presses, 1) << "the click never reached the button";
  ASSERT_TRUE(platform.Renderer().SaveScreenshot(folder + "/fixture_window.png"));

  Surface window = LoadRgba(folder + "/fixture_window.png");
  Surface drawn = LoadRgba(folder + "/fixture_headless.png");
  ASSERT_TRUE(window && drawn);
  ASSERT_EQ(window->w, drawn->w);
  ASSERT_EQ(window->h, drawn->h);
  EXPECT_LT(ShareOfDifferentPixels(window.get(), drawn.get()), kMostPixelsDiffering);
}

}  // namespace Palvenor::Testing
