#pragma once
// The test driver's answer, told alike whatever platform runs the game: what the screen shows
// now, the store, and the sounds, links, analytics events and logged errors since the last one.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

class AnswerLog {
 public:
  // Listens for logged errors from now on, until destroyed.
  AnswerLog();
  ~AnswerLog();
  AnswerLog(const AnswerLog&) = delete;
  AnswerLog& operator=(const AnswerLog&) = delete;

  // Listens for the game's analytics events too, from now on.
  void ListenForEvents();
  // The errors logged since the last answer or the last call, which clears them.
  std::vector<std::string> TakeErrors();
  // One line of JSON. sounds and urls are all those of the game so far; the answer tells the
  // ones after the last answer's.
  std::string Answer(Engine::World& world, const std::vector<std::string>& sounds,
                     const std::vector<std::string>& urls);

 private:
  struct Heard;
  std::shared_ptr<Heard> heard_;  // the listeners hold it too, so a late call finds it alive
  std::size_t soundsReported_ = 0;
  std::size_t urlsReported_ = 0;
};

}  // namespace Palvenor::App
