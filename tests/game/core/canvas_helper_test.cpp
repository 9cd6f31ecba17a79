/*
 * Changes a fake device's screen size and safe area between frames and checks what the canvas
 * helpers make of it. Two canvases share one screen state, so its events must come once per change
 * while both safe areas are fitted. A phone tells of a turn, a desktop window of a new size.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/core/canvas_helper.hpp"

namespace Palvenor::Game {
namespace {

constexpr double kFrame = 1.0 / 60;

// A device whose screen turns and whose safe area a notch takes a bite out of.
class Phone final : public Engine::IDevice {
 public:
  bool mobile = true;
  Engine::ImageSize screen{1080, 1920};
  glm::vec4 safeArea{0, 0, 1080, 1920};

  std::chrono::system_clock::time_point Now() const override { return {}; }
  std::string Language() const override { return "en"; }
  void OpenUrl(const std::string&) override {}
  Engine::ImageSize ScreenSize() const override { return screen; }
  glm::vec4 SafeArea() const override { return safeArea; }
  bool IsMobile() const override { return mobile; }
  void Quit() override {}
  std::string AppVersion() const override { return "test"; }
};

class CanvasHelperTest : public ::testing::Test {
 protected:
  CanvasHelperTest() {
    for (auto* area : {&firstArea, &secondArea}) {
      auto& canvas = world.CreateObject("Canvas");
      canvas.GetTransform().MakeRect();
      *area = &world.CreateObject(CanvasHelper::kSafeAreaChild, &canvas);
      (*area)->GetTransform().MakeRect();
      canvas.AddComponent<CanvasHelper>();
    }
    auto& screen = CanvasHelper::Screen();
    screen.onOrientationChange.AddListener([this] { ++turns; });
    screen.onResolutionChange.AddListener([this] { ++resizes; });
    // The first frame takes in the starting size, so the counters measure only later changes.
    world.Frame(kFrame, {});
  }

  // Declared before world, which is given its address and is destroyed first.
  Phone phone;
  Engine::World world{{.device = &phone}};
  Engine::GameObject* firstArea = nullptr;
  Engine::GameObject* secondArea = nullptr;
  int turns = 0, resizes = 0;
};

TEST_F(CanvasHelperTest, APhoneThatTurnsAndGetsANotchTellsOnceAndFitsEverySafeArea) {
  phone.screen = {1920, 1080};
  phone.safeArea = {0, 0, 1920, 1080};
  world.Frame(kFrame, {});
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(CanvasHelper::Screen().isLandscape);

  phone.safeArea = {120, 0, 1680, 1080};  // a notch on the left, a home bar on the right
  world.Frame(kFrame, {});
  world.Frame(kFrame, {});
  for (auto* area : {firstArea, secondArea}) {
    // Anchors are fractions of the screen: the left edge is 120 / 1920 = 0.0625, the right one
    // (120 + 1680) / 1920 = 0.9375.
    EXPECT_NEAR(area->GetTransform().AnchorMin().x, 120.f / 1920, 1e-6);
    EXPECT_NEAR(area->GetTransform().AnchorMax().x, 1800.f / 1920, 1e-6);
  }
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(resizes, 0);
}

TEST_F(CanvasHelperTest, ADesktopWindowTellsOfEachNewSize) {
  phone.mobile = false;
  phone.screen = {800, 600};
  world.Frame(kFrame, {});
  // Nothing changes in this second frame, so the new size is told once.
  world.Frame(kFrame, {});
  EXPECT_EQ(resizes, 1);
  EXPECT_TRUE(CanvasHelper::Screen().isLandscape);
  // A width of 800 over a height of 600 sets isLandscape, but on a desktop no turn is told.
  EXPECT_EQ(turns, 0);
}

}  // namespace
}  // namespace Palvenor::Game
