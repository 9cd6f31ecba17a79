#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/game_host.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "game/core/state_manager.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "window_app.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
constexpr Engine::ImageSize kScreen{540, 960};
// The consent popup has long finished opening by then.
constexpr double kConsentShownSeconds = 1.0;
constexpr int kChannelTolerance = 40;
// The stars twinkle, so a small share of the picture differs between two runs.
constexpr double kMostPixelsDiffering = 0.04;

glm::ivec2 Where(const nlohmann::json& answer, const std::string& name) {
  for (const auto& b : answer["buttons"])
    if (b["name"] == name) return {b["x"].get<int>(), b["y"].get<int>()};
  return {-1, -1};
}

// Runs the real game in the window until it has left the boot scene for a state of the menu,
// keeping a picture of the window as it was just before the first press.
class BootApp final : public WindowApp {
 public:
  BootApp(Engine::World& world, Platform::SdlRenderer& renderer, std::string consentShot)
      : WindowApp(world), renderer_(renderer), consentShot_(std::move(consentShot)) {}

  void Frame(double dt, const Engine::InputFrame& input) override {
    if (input.pressed && !consentShotTaken) {
      elapsedBeforeShot = elapsed_;
      consentShotTaken = renderer_.SaveScreenshot(consentShot_);
    }
    elapsed_ += dt;
    WindowApp::Frame(dt, input);
  }

  bool consentShotTaken = false;
  double elapsedBeforeShot = 0;

 private:
  void AfterFrame() override {
    auto* states = Game::StateManager::Instance.TryGet();
    if (states && states->ShowingState()) ++framesInMenu_;
  }
  bool Done() const override { return framesInMenu_ > 30; }

  Platform::SdlRenderer& renderer_;
  std::string consentShot_;
  double elapsed_ = 0;
  int framesInMenu_ = 0;
};

}  // namespace

// A first start in a real window: the consent popup shows over the darkened screen as it does
// headless, answers real clicks sent through the X server, and the game reaches the menu scene
// with the consent stored.
TEST(BootWindow, AFirstStartShowsConsentAndReachesTheMenu) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Engine::Testing::TempFolder temp;
  const fs::path folder = temp.Path();

  // The headless twin tells where the consent popup's controls are.
  glm::ivec2 agree, proceed;
  {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = kScreen;
    App::HeadlessGame twin(options);
    auto answer = nlohmann::json::parse(twin.Execute(fmt::format("wait {}", kConsentShownSeconds)));
    ASSERT_TRUE(twin.Shot((folder / "consent_headless.png").string()));
    agree = Where(answer, "Agree");
    answer = nlohmann::json::parse(twin.Execute(fmt::format("tap {} {}", agree.x, agree.y)));
    answer = nlohmann::json::parse(twin.Execute("wait 0.3"));
    proceed = Where(answer, "Continue");
    ASSERT_GE(agree.x, 0);
    ASSERT_GE(proceed.x, 0);
  }

  const fs::path save = folder / "window_progress.json";
  fs::remove(save);
  const std::string title = fmt::format("LumiradelBoot{}", getpid());
  Platform::SdlPlatform platform({.title = title, .size = kScreen});
  App::HostOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  options.saveFile = save;
  App::GameHost host(platform.Services(), options);
  BootApp app(host.GetWorld(), platform.Renderer(), (folder / "consent_window.png").string());

  int clicked = -1;
  std::thread clicker([&] {
    clicked = DriveWindow(
        title, {"sleep", "4", "mousemove", "--window", "%1", std::to_string(agree.x),
                std::to_string(agree.y), "click", "1", "sleep", "0.6", "mousemove", "--window",
                "%1", std::to_string(proceed.x), std::to_string(proceed.y), "click", "1"});
  });
  platform.Run(app);
  clicker.join();
  ASSERT_EQ(clicked, 0) << "xdotool failed";
  auto* states = Game::StateManager::Instance.TryGet();
  ASSERT_TRUE(states && states->ShowingState()) << "the game never reached the menu scene";
  EXPECT_EQ(Engine::Prefs().GetInt("AgreeWithPrivacyPolicy"), 1);

  ASSERT_TRUE(app.consentShotTaken);
  ASSERT_GE(app.elapsedBeforeShot, kConsentShownSeconds) << "the click came before the popup";
  auto window = Platform::Testing::LoadPng((folder / "consent_window.png").string());
  auto drawn = Platform::Testing::LoadPng((folder / "consent_headless.png").string());
  ASSERT_TRUE(window && drawn);
  ASSERT_EQ(window->w, drawn->w);
  ASSERT_EQ(window->h, drawn->h);
  EXPECT_LT(Platform::Testing::ShareOfDifferentPixels(window.get(), drawn.get(), kChannelTolerance),
            kMostPixelsDiffering)
      << "the backdrop darkens the screen behind the popup in the window too";
}

}  // namespace Palvenor::Testing
