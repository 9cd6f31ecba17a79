#pragma once
// The running game as a player's program sees it, on whichever platform runs it: frames, a finger
// on the screen, the wall clock, pictures of the screen and the driver's answers. The campaign
// player plays the headless game and the game in its window through it alike.

#include <string>
#include <vector>

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

class PlayedGame {
 public:
  virtual ~PlayedGame() = default;

  virtual Engine::World& GetWorld() = 0;
  // Runs one frame with the finger off the screen.
  virtual void Frame() = 0;
  // A finger taps a point, or presses, slides and lifts; frames run meanwhile. Points are
  // screen pixels from the top left.
  virtual void Tap(float x, float y) = 0;
  virtual void Drag(float x1, float y1, float x2, float y2) = 0;
  // The wall clock jumps forwards, or back.
  virtual void MoveClock(double seconds) = 0;
  // Writes the screen as it shows now to a PNG file.
  virtual bool Shot(const std::string& file) = 0;
  // What the screen shows now and what happened since the last answer, as one line of JSON.
  virtual std::string Answer() = 0;
  // The errors logged since the last answer or the last call, which clears them.
  virtual std::vector<std::string> TakeErrors() = 0;
  // Seconds of frames run so far.
  virtual double FrameTime() const = 0;
};

}  // namespace Palvenor::App
