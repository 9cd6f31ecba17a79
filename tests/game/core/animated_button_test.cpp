/*
 * Taps a button on a simulated screen and checks when its click listener runs, which animation
 * state shows and how long later taps are ignored. Time passes only through the screen's frames
 * and waits, so each check sits on a known side of a deadline.
 */
#include <gtest/gtest.h>

#include "../../engine/ui_screen.hpp"
#include "game/core/animated_button.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Core {
namespace {

using Engine::Testing::Screen;

// The middle of the button's area: 440 + 200 / 2 across and 860 + 200 / 2 down.
constexpr glm::vec2 kCentre{540, 960};

class AnimatedButtonTest : public ::testing::Test {
 protected:
  AnimatedButtonTest() {
    auto& object = screen.Area("Play", {440, 860, 200, 200});
    animator = &Game::skin::ButtonMotion(object);
    button = &object.AddComponent<AnimatedButton>();
    button->onClick.AddListener([this] { ++clicks; });
    screen.Frame();  // the button starts and takes its animator
  }

  Screen screen;
  AnimatedButton* button = nullptr;
  Engine::Animator* animator = nullptr;
  int clicks = 0;
};

TEST_F(AnimatedButtonTest, ATapSquashesAndClicksAMomentLater) {
  screen.Tap(kCentre);
  EXPECT_EQ(clicks, 0) << "the click waits for the press to show";
  EXPECT_TRUE(animator->IsInState("Pressed"));
  screen.Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, ASecondTapCountsOnlyOnceHalfASecondHasPassed) {
  struct Case {
    double gap;
    int clicks;
  };
  for (Case c : {Case{0.3, 1}, Case{0.6, 2}}) {
    SCOPED_TRACE(c.gap);
    clicks = 0;
    screen.Tap(kCentre);
    screen.Wait(c.gap - 2 * Screen::kFrameSeconds);  // the tap itself takes two frames
    screen.Tap(kCentre);
    // Outlasts the block started by the last tap, so the next case begins with a button that takes
    // taps.
    screen.Wait(AnimatedButton::kBlockSeconds + 0.1);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(AnimatedButtonTest, AButtonThatTakesNoInputIgnoresTaps) {
  button->interactable = false;
  screen.Tap(kCentre);
  screen.Wait(0.1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(animator->IsInState("Pressed")) << "not even the animation plays";
  EXPECT_FALSE(button->IsInputBlocked());
}

TEST_F(AnimatedButtonTest, ADisabledButtonRestsButNeitherPlaysNorClicks) {
  button->SetEnabled(false);
  Engine::PointerEvent tap;
  // Calls the handler directly, so the disabled button gets the event whatever the screen would
  // route to it.
  button->OnPointerClick(tap);
  screen.Wait(0.1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(animator->IsInState("Pressed"));
  EXPECT_TRUE(button->IsInputBlocked());
  screen.Wait(AnimatedButton::kBlockSeconds);
  EXPECT_FALSE(button->IsInputBlocked());
}

}  // namespace
}  // namespace Palvenor::Core
