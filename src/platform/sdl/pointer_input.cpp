/*
 * Folds SDL events into one pending input frame. Handle sorts the events, a helper turns each
 * position into drawable pixels, and Press, Move or Release stores it relative to the picture's
 * corner. TakeFrame hands the result out and clears its one-shot parts, so all events between two
 * calls merge into one frame.
 */
#include "platform/sdl/pointer_input.hpp"

#include <algorithm>

namespace Palvenor::Platform {
namespace {
constexpr int kPortraitWidth = 3;
constexpr int kPortraitHeight = 4;

glm::vec2 Local(glm::vec2 pixel, const PointerGeometry& g) {
  return pixel - glm::vec2(g.area.x, g.area.y);
}

bool Inside(glm::vec2 local, const PointerGeometry& g) {
  return local.x >= 0 && local.y >= 0 && local.x < g.area.w && local.y < g.area.h;
}

glm::vec2 MousePixel(int x, int y, const PointerGeometry& g) {
  return glm::vec2(x, y) * g.pixelsPerPoint;
}

// Finger positions come normalised to the window.
glm::vec2 FingerPixel(const SDL_TouchFingerEvent& f, const PointerGeometry& g) {
  return {f.x * static_cast<float>(g.drawable.width), f.y * static_cast<float>(g.drawable.height)};
}

bool IsBackKey(const SDL_KeyboardEvent& key) {
  return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}
}  // namespace

SDL_Rect PortraitArea(Engine::ImageSize drawable) {
  // Multiplying before dividing keeps the integer width right: a 1920 by 1080 drawable gives 1080
  // * 3 / 4 = 810 pixels, starting at x 555. A 600 by 1000 one is narrower than 750 and is used
  // whole.
  const int width = std::min(drawable.width, drawable.height * kPortraitWidth / kPortraitHeight);
  return {(drawable.width - width) / 2, 0, width, drawable.height};
}

void PointerInput::Handle(const SDL_Event& e, const PointerGeometry& g) {
  switch (e.type) {
    // SDL repeats every touch as a mouse event too; the finger events alone are used.
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) Move(MousePixel(e.motion.x, e.motion.y, g), g);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        Press(MousePixel(e.button.x, e.button.y, g), g);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        Release(MousePixel(e.button.x, e.button.y, g), g);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) {
        // A flipped wheel reports opposite signs, so they are turned back here; amounts add up
        // until the next TakeFrame.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        frame_.wheel += e.wheel.preciseY * flip;
      }
      break;
    case SDL_FINGERDOWN:
      if (!finger_) {
        finger_ = e.tfinger.fingerId;
        Press(FingerPixel(e.tfinger, g), g);
      }
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so motion without a tracked finger is ignored.
      if (finger_ == e.tfinger.fingerId) Move(FingerPixel(e.tfinger, g), g);
      break;
    case SDL_FINGERUP:
      if (finger_ == e.tfinger.fingerId) {
        // Cleared even when the press began in a margin and Release does nothing, so that the next
        // finger can take over.
        finger_.reset();
        Release(FingerPixel(e.tfinger, g), g);
      }
      break;
    case SDL_KEYDOWN:
      if (IsBackKey(e.key)) frame_.back = true;
      break;
    default:
      break;
  }
}

void PointerInput::Press(glm::vec2 pixel, const PointerGeometry& g) {
  const glm::vec2 local = Local(pixel, g);
  if (!Inside(local, g)) return;  // a press in the margins touches nothing of the game
  frame_.pointer = local;
  frame_.down = true;
  frame_.pressed = true;
}

void PointerInput::Move(glm::vec2 pixel, const PointerGeometry& g) {
  // Not limited to the picture: a drag that leaves it gives negative or too large coordinates.
  frame_.pointer = Local(pixel, g);
}

void PointerInput::Release(glm::vec2 pixel, const PointerGeometry& g) {
  // A press in the margins never set down, so its release is not reported either.
  if (!frame_.down) return;
  frame_.pointer = Local(pixel, g);
  frame_.down = false;
  frame_.released = true;
}

Engine::InputFrame PointerInput::TakeFrame() {
  // Copied before the reset; a quick tap between two calls shows pressed and released together,
  // with down already false.
  Engine::InputFrame frame = frame_;
  frame_.pressed = frame_.released = frame_.back = false;
  frame_.wheel = 0;
  return frame;
}

}  // namespace Palvenor::Platform
