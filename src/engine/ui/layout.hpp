#pragma once
// Automatic layout on a canvas: rows, columns and grids that place and size their children,
// elements that say what size they want, and fitters that size a rectangle to its content. The
// LayoutSystem runs them in the frame's layout step, and only those whose inputs changed (a
// child added, removed, switched on or off, resized, a text or sprite changed), so a screen at
// rest costs a cheap check per group and no rebuild.

#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/layout_source.hpp"

namespace Palvenor::Engine {

class LayoutSystem;

// What an object asks for along both axes, from all its layout sources: per property the source
// of highest priority that sets it wins, the largest value among equals; unset is 0.
struct ResolvedLayout {
  glm::vec2 min{0, 0};
  glm::vec2 preferred{0, 0};  // never below min
  glm::vec2 flexible{0, 0};
};
ResolvedLayout QueryLayout(const GameObject& object);

// Base of the components that size or place rectangles.
class LayoutController : public Component {
 public:
  LayoutController() = default;
  LayoutController(const LayoutController& other) : Component(other) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Sizes and places along one axis (0: x, 1: y); x runs for every controller before y, so
  // that heights can follow widths, as wrapped text does.
  virtual void ApplyAxis(int axis) = 0;
  // A digest of everything the controller's result depends on.
  virtual std::uint64_t Signature() const = 0;
  // On one object a fitter sizes the rectangle before a group fills it.
  virtual int OrderOnObject() const { return 1; }

 private:
  friend class LayoutSystem;
  LayoutSystem* system_ = nullptr;
  bool dirty_ = true;
  std::uint64_t signature_ = 0;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Base of the groups: padding, alignment, and the children that take part (active ones that do
// not ignore layout), in sibling order.
class LayoutGroup : public LayoutController, public ILayoutSource {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

 protected:
  const std::vector<GameObject*>& Children() const;
  float PaddingSum(int axis) const;
  float AlignmentOnAxis(int axis) const;
  // Where a block of this size (padding excluded) starts along the axis, from the left or top.
  float StartOffset(int axis, float requiredSpace) const;
  std::uint64_t Signature() const override;
  // Parameters of the concrete group, folded into its signature.
  virtual void HashSettings(std::uint64_t& hash) const = 0;
  virtual bool ControlsSize(int axis) const = 0;

 private:
  mutable std::vector<GameObject*> children_;  // reused, so that checks allocate nothing
};

// A row or a column. Children get their preferred sizes when the group controls their size,
// keep their own otherwise; room left over goes to flexible children, or, when none is, aligns
// the block.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  LayoutSizes GetLayoutSizes() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void ApplyAxis(int axis) override;
  void HashSettings(std::uint64_t& hash) const override;
  bool ControlsSize(int axis) const override {
    return axis == 0 ? controlChildWidth : controlChildHeight;
  }

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(GameObject& child, int axis) const;
  bool IsMainAxis(int axis) const { return (axis == 1) == vertical_; }
  void ApplyMainAxis(int axis);
  void ApplyCrossAxis(int axis);
  bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  LUMI_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  LUMI_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled left to right and top to bottom.
class GridLayoutGroup final : public LayoutGroup {
  LUMI_COMPONENT(GridLayoutGroup)
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutSizes GetLayoutSizes() const override;

 protected:
  void ApplyAxis(int axis) override;
  void HashSettings(std::uint64_t& hash) const override;
  bool ControlsSize(int) const override { return true; }

 private:
  int ColumnsFor(float width, int childCount) const;
};

// Sizes set by hand for the groups above; overrides what the object's image or text asks.
class LayoutElement final : public Component, public ILayoutSource {
  LUMI_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;  // the group leaves this object where it is
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  LayoutSizes GetLayoutSizes() const override;
};

// Sizes its own rectangle to what its content asks for, along either axis.
class ContentSizeFitter final : public LayoutController {
  LUMI_COMPONENT(ContentSizeFitter)
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

 protected:
  void ApplyAxis(int axis) override;
  std::uint64_t Signature() const override;
  int OrderOnObject() const override { return 0; }

 private:
  float Wanted(int axis) const;
};

// Runs the layout controllers of a world. Add it after the RenderSystem, so that canvases are
// sized to the screen before their contents are laid out.
class LayoutSystem final : public WorldSystem {
 public:
  explicit LayoutSystem(World& world) : world_(world) {}

  // Lays out everything now, dirty or not: for code that reads positions right after building.
  void ForceRebuildLayout();

  void OnLayout() override { Run(false); }
  void OnTeardown() override { controllers_.clear(); }

 private:
  friend class LayoutController;
  void Add(LayoutController& controller);
  void Remove(LayoutController& controller);
  void Run(bool force);
  void Sort();

  World& world_;
  std::vector<LayoutController*> controllers_;  // parents before children once sorted
  std::vector<LayoutController*> dirty_;
  bool sorted_ = true;
};

}  // namespace Palvenor::Engine
