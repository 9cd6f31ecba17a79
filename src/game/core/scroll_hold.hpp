#pragma once
// Holds still every scrolling view around an object: a list, or the home screen's pages. A tour
// that lifts a control above its dark cover holds the views it sits in, since a drag that starts
// on the control would otherwise carry it out of sight under the cover, where nothing could be
// tapped any more.

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace Palvenor::Core {

class ScrollHold {
 public:
  ScrollHold() = default;
  // Stops and switches off each enabled scrolling view on the object and above it.
  explicit ScrollHold(Engine::GameObject& inside);
  ScrollHold(ScrollHold&& other) noexcept;
  ScrollHold& operator=(ScrollHold&& other) noexcept;
  ScrollHold(const ScrollHold&) = delete;
  ScrollHold& operator=(const ScrollHold&) = delete;
  ~ScrollHold() { Release(); }

  // Switches the held views back on, those that are still there.
  void Release();

 private:
  std::vector<Engine::Ref<Engine::ScrollRect>> held_;
};

}  // namespace Palvenor::Core
