/*
 * Lays out an interface tree from the top down: at each active object a fitter may first resize
 * the rectangle, then a group divides that rectangle among its children. Rows and columns share
 * one arranger that works along a main and a cross axis, while the grid works out cell counts
 * first. Both measure children through SizesOf or a fixed cell size and write the result through
 * Place. Preferred sizes travel the other way, up from nested groups by recursion. Nothing is
 * stored between passes, so a pass depends on the rectangles as they stand.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace clay {

namespace {

// An inactive object ends the recursion, so nothing below it is laid out either.
void Walk(Object& object) {
  if (!object.ActiveSelf()) return;
  // Fitters go before groups because Fit changes the size that ApplyLayout then divides.
  for (auto* fitter : object.GetComponents<ContentSizeFitter>())
    if (fitter->Enabled() && RectOf(object)) fitter->Fit();
  for (auto* group : object.GetComponents<LayoutGroup>())
    if (group->Enabled() && RectOf(object)) group->ApplyLayout();
  // Children come last: the group above may just have resized them, and their own groups need that
  // final size.
  for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i));
}

}  // namespace

void ContentSizeFitter::Fit() {
  RectTransform* self = RectOf(GetObject());
  if (self == nullptr) return;
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    // Passing true reads what the object asks for instead of the size it has now, which would make
    // the fit a no-op. If nothing on the object asks for a size, both values are 0 and the
    // rectangle shrinks to 0 on this axis.
    LayoutGroup::Sizes s = LayoutGroup::SizesOf(*self, axis, true);
    self->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
  }
}

void LayoutGroup::LayoutTree(Object& root) {
  // Walk tests only each object's own switch, so inactive ancestors of the root have to be ruled
  // out here.
  if (root.ActiveInHierarchy()) Walk(root);
}

RectTransform& LayoutGroup::Self() const {
  RectTransform* rect = RectOf(GetObject());
  if (rect == nullptr)
    throw std::logic_error("layout group on '" + GetObject().Path() +
                           "' needs a RectTransform on its object");
  return *rect;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  Object& o = GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    Object& child = o.Child(i);
    RectTransform* rect = RectOf(child);
    if (!child.ActiveSelf() || rect == nullptr) continue;
    bool ignored = false;
    // One enabled element with ignoreLayout is enough to leave the child out, whatever its other
    // elements say.
    for (auto* e : child.GetComponents<LayoutElement>())
      ignored = ignored || (e->Enabled() && e->ignoreLayout);
    if (!ignored) out.push_back(rect);
  }
  return out;
}

// Sources are asked in order: layout elements, then nested groups, then graphics, and a later kind
// counts only while no preferred size is known. Minimum and flexible sizes come from elements
// alone.
LayoutGroup::Sizes LayoutGroup::SizesOf(RectTransform& child, int axis, bool controlled) {
  Sizes s;
  if (!controlled) {
    s.min = s.preferred = child.Size()[axis];
    return s;
  }
  Object& o = child.GetObject();
  float given = -1, min = -1, flexible = -1;
  // With several elements on one object, the last one that gives a value wins, separately for each
  // value.
  for (auto* e : o.GetComponents<LayoutElement>()) {
    if (!e->Enabled()) continue;
    float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float m = axis == 0 ? e->minWidth : e->minHeight;
    float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (pref >= 0) given = pref;
    if (m >= 0) min = m;
    if (f >= 0) flexible = f;
  }
  if (given < 0)
    for (auto* group : o.GetComponents<LayoutGroup>())
      if (group->Enabled()) given = std::max(given, group->PreferredSize(axis));
  if (given < 0)
    for (auto* g : o.GetComponents<Graphic>())
      if (g->Enabled()) given = std::max(given, g->PreferredSize()[axis]);
  s.min = std::max(min, 0.f);
  // The preferred size never falls below the minimum: a minimum of 50 with a preferred size of 30
  // yields 50. Arrange relies on this order when it clamps between the two.
  s.preferred = std::max(given, s.min);
  s.flexible = std::max(flexible, 0.f);
  return s;
}

float LayoutGroup::Alignment(int axis) const {
  // This depends on the enum listing its nine values row by row. MiddleRight is 5, so x gives 5 %
  // 3 = 2, or 1.0, and y gives 5 / 3 = 1, or 0.5.
  int a = int(childAlignment);
  // Along x: left, centre, right. Along y, counted from the top: upper, middle, lower.
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  float available = Self().Size()[axis] - PaddingAlong(axis);
  float start = axis == 0 ? padding.x : padding.z;
  // For a width of 300 with 10 of padding on each side, a centred block of 200 starts at 10 + (280
  // - 200) * 0.5 = 50.
  return start + (available - required) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) {
  glm::vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  // Pin the axis to the parent's left (x) or top (y) edge, from where positions are counted.
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.f : 1.f;
  child.SetAnchors(anchorMin, anchorMax);
  // Both anchors now coincide on this axis, so sizeDelta is the size itself and no share of the
  // parent is added.
  glm::vec2 sizeDelta = child.SizeDelta();
  if (size >= 0) sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  float s = sizeDelta[axis];
  glm::vec2 p = child.AnchoredPosition();
  glm::vec2 pivot = child.Pivot();
  // The anchored position locates the pivot, not the edge, and y points up while positions count
  // down. A child 100 high at position 20 with its pivot at 0.5 gets y = -20 - 50 = -70.
  p[axis] = axis == 0 ? position + s * pivot.x : -position - s * (1 - pivot.y);
  child.SetAnchoredPosition(p);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int main) {
  auto children = Children();
  // Only this local list is reversed; the sibling order in the tree stays as it is.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  RectTransform& self = Self();
  int cross = 1 - main;

  // Along the main axis: shrink from preferred towards minimum when short of space, share the surplus
  // among flexible children when there is more.
  float size = self.Size()[main] - PaddingAlong(main);
  bool control = Controls(main);
  std::vector<Sizes> sizes;
  float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
  for (RectTransform* c : children) {
    Sizes s = SizesOf(*c, main, control);
    // Forced expansion gives a child at least one share, and a larger share of its own is kept.
    if (Expands(main)) s.flexible = std::max(s.flexible, 1.f);
    sizes.push_back(s);
    totalMin += s.min;
    totalPreferred += s.preferred;
    totalFlexible += s.flexible;
  }
  float gaps = spacing * float(std::max<int>(0, int(children.size()) - 1));
  totalMin += gaps;
  totalPreferred += gaps;
  // Two children with minimum 50 and preferred 100 in a space of 150, without spacing, give (150 -
  // 100) / (200 - 100) = 0.5, so each slot is 75. Below the total minimum the factor stays 0 and
  // the children overflow. Equal totals take the other branch, which avoids dividing by zero.
  float shrink =
      totalPreferred > totalMin ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f) : 1.f;
  // A surplus of 100 with shares of 1 and 3 gives 25 per share, so the slots grow by 25 and 75.
  float perFlexible =
      size > totalPreferred && totalFlexible > 0 ? (size - totalPreferred) / totalFlexible : 0;
  // Flexible slots take up any surplus, so they start right at the padding; without them the block
  // is aligned as a whole.
  float position =
      totalFlexible > 0 ? (main == 0 ? padding.x : padding.z) : StartOffset(main, totalPreferred);
  float alignMain = Alignment(main);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    const Sizes& s = sizes[i];
    float slot = s.min + (s.preferred - s.min) * shrink + s.flexible * perFlexible;
    // An uncontrolled child is moved but not resized, and is aligned inside its slot: a child of
    // 100 in a slot of 160, centred, is shifted by 30.
    if (control)
      Place(c, main, position, slot);
    else
      Place(c, main, position + (slot - c.Size()[main]) * alignMain, -1);
    position += slot + spacing;
  }

  // Across: each child fills the inner size if it expands, else keeps its preferred size, aligned.
  float inner = self.Size()[cross] - PaddingAlong(cross);
  bool controlCross = Controls(cross);
  float alignCross = Alignment(cross);
  for (RectTransform* c : children) {
    Sizes s = SizesOf(*c, cross, controlCross);
    if (Expands(cross)) s.flexible = std::max(s.flexible, 1.f);
    // With an inner size of 80, a child with minimum 20 and preferred 60 gets 60, or 80 if it is
    // flexible. With an inner size of 10 it gets 20 either way and overflows.
    float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
    float start = StartOffset(cross, required);
    if (controlCross)
      Place(*c, cross, start, required);
    else
      Place(*c, cross, start + (required - c->Size()[cross]) * alignCross, -1);
  }
}

// Adds the children up along the main axis and takes the largest across it. SizesOf may call back
// into a nested group, so the answer covers the whole subtree. Without children only the padding
// remains.
float HorizontalOrVerticalLayoutGroup::Preferred(int axis, int main) const {
  float total = 0;
  auto children = Children();
  for (RectTransform* c : children) {
    float p = SizesOf(*c, axis, Controls(axis)).preferred;
    total = axis == main ? total + p : std::max(total, p);
  }
  if (axis == main) total += spacing * float(std::max<int>(0, int(children.size()) - 1));
  return total + PaddingAlong(axis);
}

glm::ivec2 GridLayoutGroup::CellCounts(int n) const {
  glm::vec2 size = Self().Size();
  glm::ivec2 counts(1);
  // A count of zero or less is treated as 1, which keeps the divisions below valid.
  int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      // Rounds up so that a partly filled line counts: 7 children in 3 columns need (7 + 2) / 3 =
      // 3 rows.
      counts = {fixed, (n + fixed - 1) / fixed};
      break;
    case GridConstraint::FixedRowCount:
      counts = {(n + fixed - 1) / fixed, fixed};
      break;
    case GridConstraint::Flexible:
      for (int axis = 0; axis < 2; ++axis) {
        float step = cellSize[axis] + spacing[axis];
        // The last cell has no gap after it, so one spacing is added before dividing: a width of
        // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps an
        // exact fit from being rounded down to one cell fewer.
        counts[axis] =
            step > 0
                ? std::max(1,
                           int(std::floor((size[axis] - PaddingAlong(axis) + spacing[axis] + 1e-3f) / step)))
                : 1;
      }
      break;
  }
  return glm::max(counts, glm::ivec2(1));
}

void GridLayoutGroup::ApplyLayout() {
  auto children = Children();
  int n = int(children.size());
  if (n == 0) return;
  glm::ivec2 counts = CellCounts(n);
  int perLine = startAxis == GridAxis::Horizontal ? counts.x : counts.y;
  // Limits the block to what the children can fill, so alignment ignores empty cells: 3 children
  // on a grid of 5 by 4, filled by rows, use 3 by 1.
  glm::ivec2 used;
  if (startAxis == GridAxis::Horizontal) {
    used.x = std::clamp(counts.x, 1, n);
    used.y = std::clamp(counts.y, 1, (n + perLine - 1) / perLine);
  } else {
    used.y = std::clamp(counts.y, 1, n);
    used.x = std::clamp(counts.x, 1, (n + perLine - 1) / perLine);
  }
  glm::vec2 required = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
  glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
    int y = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
    // Mirroring the index within the used cells changes the filling direction but leaves the block
    // where it is.
    if (fromRight) x = used.x - 1 - x;
    if (fromBottom) y = used.y - 1 - y;
    Place(*children[i], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
    Place(*children[i], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
  }
}

// Works from the child count alone and not from the current size, since a fitter uses the answer
// to set that size. With 3 fixed columns, 5 children, cells of 100 and gaps of 10, the width is
// 320 and the height, for 2 rows, is 210.
float GridLayoutGroup::PreferredSize(int axis) const {
  int n = int(Children().size());
  if (n == 0) return PaddingAlong(axis);
  int cells;
  int fixed = std::max(1, constraintCount);
  bool columns = axis == 0;
  if (constraint == GridConstraint::FixedColumnCount)
    cells = columns ? std::min(fixed, n) : (n + fixed - 1) / fixed;
  else if (constraint == GridConstraint::FixedRowCount)
    cells = columns ? (n + fixed - 1) / fixed : std::min(fixed, n);
  else
    cells = columns ? n : 1;  // a flexible grid would like one row
  return PaddingAlong(axis) + float(cells) * cellSize[axis] + float(cells - 1) * spacing[axis];
}

}  // namespace clay
