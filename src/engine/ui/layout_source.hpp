#pragma once
// What a component tells layout groups and size fitters about the size it would like: images by
// their sprite, texts by their words, layout elements by hand, groups by their children.

#include <glm/vec2.hpp>

namespace Palvenor::Engine {

// Per axis (x, y); a negative value leaves the property to sources of lower priority.
struct LayoutSizes {
  glm::vec2 min{-1, -1};
  glm::vec2 preferred{-1, -1};
  glm::vec2 flexible{-1, -1};
  int priority = 0;
};

class ILayoutSource {
 public:
  virtual ~ILayoutSource() = default;
  virtual LayoutSizes GetLayoutSizes() const = 0;
};

}  // namespace Palvenor::Engine
