/*
 * Builds on the engine's anchors and layout components to pin nodes and assemble vertical scroll
 * lists.
 */
#include "game/skin/arrange.hpp"

#include "engine/ui/canvas.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::skin {

Engine::GameObject& Place(Engine::GameObject& node, glm::vec2 anchor, glm::vec2 position) {
  // Equal minimum and maximum anchors make a point, so the node keeps its own size instead of
  // stretching with its parent.
  node.GetTransform().SetAnchors(anchor, anchor);
  node.GetTransform().SetAnchoredPosition(position);
  return node;
}

ScrollList VerticalScrollList(Engine::GameObject& viewport) {
  viewport.AddComponent<Engine::RectMask>();
  // Fully transparent: it is there to receive drags, not to be seen.
  viewport.AddComponent<Engine::Image>().color = palette::kWhite.WithAlpha(0);
  auto& content = Node(viewport, "Content");
  auto& t = content.GetTransform();
  // Anchored across the viewport's top edge with the pivot at its own top, so added height extends
  // downwards.
  t.SetAnchors({0, 1}, {1, 1});
  t.SetPivot({0.5f, 1});
  auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
  column.childAlignment = Engine::ChildAlignment::UpperCenter;
  column.controlChildWidth = false;
  column.controlChildHeight = false;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  content.AddComponent<Engine::ContentSizeFitter>().verticalFit =
      Engine::ContentSizeFitter::Fit::PreferredSize;
  auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
  scroll.content = content;
  scroll.viewport = viewport;
  scroll.horizontal = false;
  scroll.vertical = true;
  // The result holds references, valid only while the viewport's objects and components exist.
  return {content, column, scroll};
}

}  // namespace Palvenor::Game::skin
