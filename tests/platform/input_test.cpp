/*
 * Feeds made-up SDL events to PointerInput and checks the frames it hands out. Events collect
 * through Handle, and TakeFrame returns what they add up to. Presses, the wheel and the back key
 * belong to a single frame, while a held pointer stays down over several.
 */
#include <gtest/gtest.h>

#include "platform/sdl/pointer_input.hpp"

namespace Palvenor::Platform {
namespace {

// A window of 400x300 points drawn at 800x600 pixels: the picture is 450 pixels wide from 175.
const PointerGeometry kWide{PortraitArea({800, 600}), {800, 600}, 2.0f};

// SDL_Event is a union, so the fields must be filled for the member that fits the type. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion = {type, 0, 0, which, 0, x, y, 0, 0};
  } else {
    e.button.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Finger positions are fractions of the window, from 0 to 1, unlike the mouse's points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(PointerInput, MousePositionsAreDrawablePixelsInsideThePicture) {
  EXPECT_EQ(kWide.area.x, 175);
  EXPECT_EQ(kWide.area.w, 450);
  PointerInput input;
  // 50 points are 100 pixels, left of the picture's edge at 175.
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 10), kWide);  // in the left margin: ignored
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 10), kWide);
  Engine::InputFrame frame = input.TakeFrame();
  EXPECT_FALSE(frame.pressed || frame.released || frame.down);

  // Points are doubled to pixels, then the margin is taken off: 100 * 2 - 175 = 25 and 50 * 2 =
  // 100.
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), kWide);
  frame = input.TakeFrame();
  EXPECT_TRUE(frame.pressed && frame.down);
  EXPECT_EQ(frame.pointer, glm::vec2(25, 100));

  input.Handle(Mouse(SDL_MOUSEMOTION, 120, 60), kWide);
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 60), kWide);
  frame = input.TakeFrame();
  EXPECT_TRUE(frame.released && !frame.pressed && !frame.down);
  EXPECT_EQ(frame.pointer, glm::vec2(65, 120));

  // Press and release reach the same frame, and both flags must survive or a quick tap would be
  // lost.
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 50), kWide);
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 200, 50), kWide);
  frame = input.TakeFrame();
  EXPECT_TRUE(frame.pressed && frame.released && !frame.down);  // a tap within one frame
}

TEST(PointerInput, FirstFingerSteersAndTouchsMouseEchoesAreIgnored) {
  PointerInput input;
  // 0.5 * 800 - 175 = 225 and 0.5 * 600 = 300. The echo and the second finger that follow must not
  // move this.
  input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), kWide);
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), kWide);
  input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), kWide);  // a second finger
  Engine::InputFrame frame = input.TakeFrame();
  EXPECT_TRUE(frame.pressed && frame.down);
  EXPECT_EQ(frame.pointer, glm::vec2(225, 300));

  // Neither the second finger's lift nor the echo's release may end the first finger's hold.
  input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), kWide);
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_TOUCH_MOUSEID), kWide);
  EXPECT_TRUE(input.TakeFrame().down);
  input.Handle(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), kWide);
  input.Handle(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), kWide);
  frame = input.TakeFrame();
  EXPECT_TRUE(frame.released && !frame.down);
  EXPECT_EQ(frame.pointer, glm::vec2(25, 300));
}

TEST(PointerInput, WheelAndBackLastOneFrame) {
  PointerInput input;
  SDL_Event wheel{};
  wheel.wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  // A flipped wheel reports the opposite sign, so 1.5 must come out as -1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  input.Handle(wheel, kWide);
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  input.Handle(key, kWide);
  Engine::InputFrame frame = input.TakeFrame();
  EXPECT_FLOAT_EQ(frame.wheel, -1.5f);
  EXPECT_TRUE(frame.back);
  // Taken with no new events, this frame shows that the previous TakeFrame cleared both values.
  frame = input.TakeFrame();
  EXPECT_FLOAT_EQ(frame.wheel, 0);
  EXPECT_FALSE(frame.back);
}

}  // namespace
}  // namespace Palvenor::Platform
