#pragma once
// Arranging the screens' nodes: pinning one to a point of its parent, and a list that scrolls up
// and down inside a viewport.

#include <glm/vec2.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace Palvenor::Game::skin {

// Pins the node to one point of its parent, at an offset from it.
Engine::GameObject& Place(Engine::GameObject& node, glm::vec2 anchor, glm::vec2 position);

struct ScrollList {
  Engine::GameObject& content;
  Engine::VerticalLayoutGroup& column;
  Engine::ScrollRect& scroll;
};

// The viewport clips what it holds and takes the drags; its "Content" child hangs from the top,
// stacks its children down the middle at their own sizes and grows with them.
ScrollList VerticalScrollList(Engine::GameObject& viewport);

}  // namespace Palvenor::Game::skin
