/*
 * Sizes and places UI rectangles from the sizes their components ask for. QueryLayout merges the
 * requests on one object; groups share out their space among their children by them, and a fitter
 * resizes its own object. The layout system runs its controllers parents first, all widths before
 * any heights, and repeats while something changes, up to a fixed number of rounds. A controller
 * is run again when its signature, a hash of what its layout depends on, differs from the stored
 * one, so each input of a layout has to be part of that hash.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>

#include "engine/render/render_system.hpp"

namespace Palvenor::Engine {

namespace {

// A layout settles in a round or two; the bound only stops a layout that feeds back on itself.
constexpr int kMaxRounds = 4;
// Room for rounding when counting how many cells fit a width.
constexpr float kCellSlack = 0.001f;
constexpr std::uint64_t kHashSeed = 1469598103934665603ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;
constexpr int kHighestPriority = 1000;

// A pointer is hashed by its value, which names the object it points to.
// NOLINTBEGIN(bugprone-sizeof-expression)
template <class T>
void Hash(std::uint64_t& hash, const T& value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  // Xor then multiply for each byte, so the order of the Hash calls matters as well as the values.
  for (unsigned char b : bytes) hash = (hash ^ b) * kHashPrime;
}
// NOLINTEND(bugprone-sizeof-expression)

void HashLayout(std::uint64_t& hash, const ResolvedLayout& l) {
  Hash(hash, l.min);
  Hash(hash, l.preferred);
  Hash(hash, l.flexible);
}

bool IgnoresLayout(const GameObject& object) {
  auto* element = object.GetComponent<LayoutElement>();
  // A disabled element has no say, and its object is laid out as usual.
  return element && element->Enabled() && element->ignoreLayout;
}

float CurrentSize(const GameObject& object, int axis) {
  return object.GetTransform().LocalRect().Size()[axis];
}

// Places a child along one axis, pos measured from the parent's left (x) or top (y), anchored
// there; values already in place are not written, so that nothing else is invalidated.
void Place(GameObject& child, int axis, float pos, float size) {
  Transform& t = child.GetTransform();
  // Left is 0 but top is 1, as y grows upwards in the rectangle while layout positions grow
  // downwards.
  float anchor = axis == 0 ? 0.f : 1.f;
  glm::vec2 anchorMin = t.AnchorMin(), anchorMax = t.AnchorMax();
  if (anchorMin[axis] != anchor || anchorMax[axis] != anchor) {
    anchorMin[axis] = anchorMax[axis] = anchor;
    t.SetAnchors(anchorMin, anchorMax);
  }
  glm::vec2 sizeDelta = t.SizeDelta();
  if (sizeDelta[axis] != size) {
    sizeDelta[axis] = size;
    t.SetSizeDelta(sizeDelta);
  }
  glm::vec2 pivot = t.Pivot();
  // The anchored position is that of the pivot. With pos 10, size 40 and a centred pivot, x
  // becomes 30 and y becomes -30.
  float wanted = axis == 0 ? pos + size * pivot.x : -(pos + size * (1 - pivot.y));
  glm::vec2 position = t.AnchoredPosition();
  if (position[axis] != wanted) {
    position[axis] = wanted;
    t.SetAnchoredPosition(position);
  }
}

}  // namespace

// Merges the requests of the enabled layout sources on an object, separately for each property and
// axis. The highest priority wins and equal priorities take the larger value: 50 and 80 at one
// priority give 80, and 30 at a higher one replaces it. The order of the components does not
// matter.
ResolvedLayout QueryLayout(const GameObject& object) {
  ResolvedLayout result;
  int priority[3][2] = {{-kHighestPriority, -kHighestPriority},
                        {-kHighestPriority, -kHighestPriority},
                        {-kHighestPriority, -kHighestPriority}};
  glm::vec2* targets[3] = {&result.min, &result.preferred, &result.flexible};
  for (auto& component : object.Components()) {
    if (!component->IsAlive() || !component->Enabled()) continue;
    const auto* source = ComponentCast::As<ILayoutSource>(component.get());
    if (!source) continue;
    LayoutSizes sizes = source->GetLayoutSizes();
    const glm::vec2* values[3] = {&sizes.min, &sizes.preferred, &sizes.flexible};
    for (int property = 0; property < 3; ++property)
      for (int axis = 0; axis < 2; ++axis) {
        float v = (*values[property])[axis];
        int& best = priority[property][axis];
        // A negative value means no request, so it neither counts nor raises the priority to beat.
        if (v < 0 || sizes.priority < best) continue;
        float& target = (*targets[property])[axis];
        target = sizes.priority > best ? v : std::max(target, v);
        best = sizes.priority;
      }
  }
  // The two may come from different components, so a minimum of 50 lifts a preferred size of 30 to
  // 50.
  result.preferred = glm::max(result.preferred, result.min);
  return result;
}

// ---- LayoutController

void LayoutController::OnEnable() {
  // Forces a layout in the next run, whatever signature was stored before the controller was
  // disabled.
  dirty_ = true;
  system_ = GetWorld().GetSystem<LayoutSystem>();
  if (system_) system_->Add(*this);
}

void LayoutController::OnDisable() {
  if (system_) system_->Remove(*this);
  system_ = nullptr;
}

void LayoutSystem::Add(LayoutController& controller) {
  // A controller is listed once, however often it is added; otherwise it would be laid out twice
  // in each pass.
  if (std::find(controllers_.begin(), controllers_.end(), &controller) != controllers_.end())
    return;
  controllers_.push_back(&controller);
  sorted_ = false;
}

void LayoutSystem::Remove(LayoutController& controller) {
  std::erase(controllers_, &controller);
  // The lists hold plain pointers, so a controller has to leave the current round's list too, or a
  // running pass could still call it.
  std::erase(dirty_, &controller);
}

void LayoutSystem::Sort() {
  // Depth is the number of ancestors, so a parent gives its children their space before they
  // divide it further. Controllers on one object follow their order there.
  auto depth = [](const LayoutController* c) {
    int d = 0;
    for (const GameObject* go = c->GetGameObject().Parent(); go; go = go->Parent()) ++d;
    return d;
  };
  std::stable_sort(controllers_.begin(), controllers_.end(), [&](auto* a, auto* b) {
    int da = depth(a), db = depth(b);
    return da != db ? da < db : a->OrderOnObject() < b->OrderOnObject();
  });
  sorted_ = true;
}

void LayoutSystem::Run(bool force) {
  if (!sorted_) Sort();
  for (int round = 0; round < kMaxRounds; ++round) {
    dirty_.clear();
    for (LayoutController* c : controllers_)
      if (c->IsActiveAndEnabled() && (force || c->dirty_ || c->Signature() != c->signature_))
        dirty_.push_back(c);
    if (dirty_.empty()) return;
    // Parents run before children, so a child that resizes itself in this round (a text that
    // fits its content) changes what its parent saw: keep the signature each controller had
    // before the round, and the next round lays out again whatever changed under it.
    for (LayoutController* c : dirty_) {
      c->dirty_ = false;
      // Stored before anything is applied, so a controller that alters its own inputs gets another
      // round. A fitter that resizes its object in round one has a new signature in round two,
      // finds the size already right, and round three has nothing to do.
      c->signature_ = c->Signature();
    }
    // Widths are settled for the whole tree before heights, since a height may depend on the
    // width, as with a grid's row count. The inner loop reads the list's size anew each time
    // because Remove can shorten it meanwhile.
    for (int axis = 0; axis < 2; ++axis)
      for (std::size_t i = 0; i < dirty_.size(); ++i) dirty_[i]->ApplyAxis(axis);
    // Only the first round is forced; the later ones run what has really changed and can end
    // early.
    force = false;
  }
}

void LayoutSystem::ForceRebuildLayout() {
  // Canvases first, so that the screen's size is the one laid out for.
  if (auto* render = world_.GetSystem<RenderSystem>()) render->OnLayout();
  // Sorts even when the list counts as sorted, so that the depths are taken afresh.
  Sort();
  Run(true);
}

// ---- LayoutGroup

const std::vector<GameObject*>& LayoutGroup::Children() const {
  // The list is a buffer reused by each call on this group. Calling this again, or querying the
  // group's own layout, while looping over the result would rebuild it under the loop.
  children_.clear();
  for (auto& child : GetGameObject().Children())
    if (child->IsAlive() && child->ActiveSelf() && !IgnoresLayout(*child))
      children_.push_back(child.get());
  return children_;
}

float LayoutGroup::PaddingSum(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Reads the alignment as a 3 by 3 grid, row by row: index 5 is column 2 and row 1, which gives 1
  // on x and 0.5 on y.
  int index = static_cast<int>(childAlignment);
  return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  // requiredSpace is without padding. A size of 200 with padding of 10 on each side and 100
  // required leaves 80; centred, the content starts at 10 + 40 = 50. A negative surplus moves the
  // start back, so content that is too large overflows according to the alignment.
  float surplus = CurrentSize(GetGameObject(), axis) - (requiredSpace + PaddingSum(axis));
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

std::uint64_t LayoutGroup::Signature() const {
  std::uint64_t hash = kHashSeed;
  Hash(hash, GetTransform().LocalRect().Size());
  Hash(hash, padding);
  Hash(hash, childAlignment);
  HashSettings(hash);
  for (GameObject* child : Children()) {
    // The pointer makes a replaced or reordered child count as a change even when the sizes are
    // the same.
    Hash(hash, child);
    HashLayout(hash, QueryLayout(*child));
    // A child whose size the group leaves alone is placed by its size.
    for (int axis = 0; axis < 2; ++axis)
      if (!ControlsSize(axis)) Hash(hash, CurrentSize(*child, axis));
    Hash(hash, child->GetTransform().Pivot());
  }
  return hash;
}

// ---- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::HashSettings(std::uint64_t& hash) const {
  // A new setting that affects placement must be hashed here, or changing it will not start a
  // layout.
  Hash(hash, spacing);
  Hash(hash, std::array<bool, 4>{controlChildWidth, controlChildHeight, childForceExpandWidth,
                                 childForceExpandHeight});
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    GameObject& child, int axis) const {
  ChildSizes sizes;
  if (ControlsSize(axis)) {
    ResolvedLayout l = QueryLayout(child);
    sizes = {l.min[axis], l.preferred[axis], l.flexible[axis]};
  } else {
    float size = CurrentSize(child, axis);
    // A child that keeps its own size reports it as both smallest and preferred, so shrinking the
    // group does not narrow its slot.
    sizes = {size, size, 0};
  }
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // Forced expansion gives a child at least one share of the spare room; one that asks for 3 keeps
  // 3.
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

// Sums the children along the main axis and takes the largest across it. Preferred sizes of 50 and
// 70 with spacing 10 and padding 5 on each side give 130 + 10 = 140 along and 80 across. As the
// group is a layout source itself, nested groups pass their needs upwards this way.
LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes() const {
  LayoutSizes result;
  const auto& children = Children();
  for (int axis = 0; axis < 2; ++axis) {
    float min = 0, preferred = 0, flexible = 0;
    bool main = IsMainAxis(axis);
    for (GameObject* child : children) {
      ChildSizes s = SizesOf(*child, axis);
      if (main) {
        min += s.min;
        preferred += std::max(s.min, s.preferred);
        flexible += s.flexible;
      } else {
        min = std::max(min, s.min);
        preferred = std::max(preferred, std::max(s.min, s.preferred));
        flexible = std::max(flexible, s.flexible);
      }
    }
    // The check for no children matters because size() - 1 is unsigned and would wrap.
    float gaps = main && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    result.min[axis] = min + gaps + PaddingSum(axis);
    result.preferred[axis] = preferred + gaps + PaddingSum(axis);
    result.flexible[axis] = flexible;
  }
  return result;
}

void HorizontalOrVerticalLayoutGroup::ApplyAxis(int axis) {
  if (IsMainAxis(axis)) {
    ApplyMainAxis(axis);
  } else {
    ApplyCrossAxis(axis);
  }
}

void HorizontalOrVerticalLayoutGroup::ApplyCrossAxis(int axis) {
  float size = CurrentSize(GetGameObject(), axis);
  float inner = size - PaddingSum(axis);
  float alignment = AlignmentOnAxis(axis);
  for (GameObject* child : Children()) {
    ChildSizes s = SizesOf(*child, axis);
    float required = std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
    float start = StartOffset(axis, required);
    if (ControlsSize(axis)) {
      Place(*child, axis, start, required);
    } else {
      float own = CurrentSize(*child, axis);
      // The child keeps its size and is aligned inside its slot: a child of 40 in an expanded slot
      // of 100, centred, moves by 30.
      Place(*child, axis, start + (required - own) * alignment, own);
    }
  }
}

void HorizontalOrVerticalLayoutGroup::ApplyMainAxis(int axis) {
  float size = CurrentSize(GetGameObject(), axis);
  // Taken before the loop below, since GetLayoutSizes refills the same child list that the loop
  // walks.
  LayoutSizes totals = GetLayoutSizes();
  float totalMin = totals.min[axis], totalPreferred = totals.preferred[axis];
  float totalFlexible = totals.flexible[axis];
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) {
      // With no child to take the spare room, the whole row or column moves by the alignment. The
      // total already holds the padding, which StartOffset adds itself, so it is taken off here.
      pos = StartOffset(axis, totalPreferred - PaddingSum(axis));
    } else {
      // A surplus of 60 over flexible values of 1 and 2 gives 20 for each unit, so the children
      // grow by 20 and 40.
      perFlexible = surplus / totalFlexible;
    }
  }
  // Between the smallest and the preferred sizes, every child gets the same share of its range.
  float share = totalMin != totalPreferred
                    ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f)
                    : 0.f;
  float alignment = AlignmentOnAxis(axis);
  for (GameObject* child : Children()) {
    ChildSizes s = SizesOf(*child, axis);
    // With a minimum of 20, a preferred size of 100 and a share of 0.25 the child gets 20 + 80 *
    // 0.25 = 40. Above the preferred total the share is 1 and only the flexible part adds more.
    float childSize =
        s.min + (std::max(s.min, s.preferred) - s.min) * share + s.flexible * perFlexible;
    if (ControlsSize(axis)) {
      Place(*child, axis, pos, childSize);
    } else {
      float own = CurrentSize(*child, axis);
      Place(*child, axis, pos + (childSize - own) * alignment, own);
    }
    // Moves on by the slot, not by the child's own size, so a child that keeps its size does not
    // shift the ones after it.
    pos += childSize + spacing;
  }
}

// ---- GridLayoutGroup

void GridLayoutGroup::HashSettings(std::uint64_t& hash) const {
  Hash(hash, cellSize);
  Hash(hash, spacing);
  Hash(hash, constraint);
  Hash(hash, constraintCount);
}

int GridLayoutGroup::ColumnsFor(float width, int childCount) const {
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return count;
    case Constraint::FixedRowCount:
      // Rounds up so that the children fit the rows: 7 children in 3 rows need 3 columns.
      return std::max(1, (childCount + count - 1) / count);
    case Constraint::Flexible:
      break;
  }
  float step = cellSize.x + spacing.x;
  // Cells that do not advance would make the division below meaningless, so all children go in one
  // row.
  if (step <= 0) return std::max(1, childCount);
  // The last cell needs no gap after it, hence the added spacing: a width of 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3 columns.
  return std::max(
      1, static_cast<int>(std::floor((width - PaddingSum(0) + spacing.x + kCellSlack) / step)));
}

LayoutSizes GridLayoutGroup::GetLayoutSizes() const {
  int n = static_cast<int>(Children().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint == Constraint::Flexible) {
    // Prefers a grid with about as many columns as rows: 10 children ask for 4 columns.
    preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
  } else {
    minColumns = preferredColumns = ColumnsFor(0, n);
  }
  // The height follows from the width the grid has now, which is why parents must have set widths
  // before heights are queried.
  int columns = ColumnsFor(CurrentSize(GetGameObject(), 0), n);
  int rows = constraint == Constraint::FixedRowCount ? std::max(1, constraintCount)
                                                     : (n + columns - 1) / columns;
  auto extent = [](int cells, float cell, float gap) {
    // Three cells of 100 with gaps of 10 take 320; no cells take 0 rather than a negative gap.
    return cells > 0 ? cells * (cell + gap) - gap : 0;
  };
  LayoutSizes result;
  result.min = {PaddingSum(0) + extent(minColumns, cellSize.x, spacing.x),
                PaddingSum(1) + extent(rows, cellSize.y, spacing.y)};
  result.preferred = {PaddingSum(0) + extent(preferredColumns, cellSize.x, spacing.x),
                      result.min.y};
  return result;
}

void GridLayoutGroup::ApplyAxis(int axis) {
  // Waiting for the second axis means the width, and so the column count, is already settled.
  if (axis != 1) return;  // cells have one size: both axes are placed at once
  const auto& children = Children();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  // Unused columns are dropped so that a few children are aligned as a block of their real width.
  // There is at least one child here, so the count stays at 1 or more.
  int columns = std::min(ColumnsFor(CurrentSize(GetGameObject(), 0), n), n);
  int rows = (n + columns - 1) / columns;
  glm::vec2 required{columns * (cellSize.x + spacing.x) - spacing.x,
                     rows * (cellSize.y + spacing.y) - spacing.y};
  glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    // Fills row by row: with 3 columns, child 5 goes to column 2 of row 1.
    int column = i % columns, row = i / columns;
    Place(*children[i], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
    Place(*children[i], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
  }
}

// ---- LayoutElement

LayoutSizes LayoutElement::GetLayoutSizes() const {
  // The last value is the priority, which lets the element override sources of a lower one;
  // QueryLayout passes over its negative fields.
  return {
      {minWidth, minHeight}, {preferredWidth, preferredHeight}, {flexibleWidth, flexibleHeight}, 1};
}

// ---- ContentSizeFitter

float ContentSizeFitter::Wanted(int axis) const {
  Fit fit = axis == 0 ? horizontalFit : verticalFit;
  // A negative result tells ApplyAxis to leave this axis alone.
  if (fit == Fit::Unconstrained) return -1;
  ResolvedLayout l = QueryLayout(GetGameObject());
  return fit == Fit::MinSize ? l.min[axis] : l.preferred[axis];
}

void ContentSizeFitter::ApplyAxis(int axis) {
  float wanted = Wanted(axis);
  if (wanted < 0) return;
  glm::vec2 size = GetTransform().LocalRect().Size();
  if (size[axis] == wanted) return;
  size[axis] = wanted;
  // SetSize takes both axes, so the other one is passed back as it was read.
  GetTransform().SetSize(size);
}

std::uint64_t ContentSizeFitter::Signature() const {
  std::uint64_t hash = kHashSeed;
  // With its own size in the hash, an object resized from outside is fitted again; the wanted
  // sizes below catch changes of content and of fit mode.
  Hash(hash, GetTransform().LocalRect().Size());
  Hash(hash, Wanted(0));
  Hash(hash, Wanted(1));
  return hash;
}

}  // namespace Palvenor::Engine
