/*
 * Shows a long list through a few pooled items that are moved and refilled as the container
 * scrolls. `Start` builds the pool, links the controllers and puts the container at the pivot's
 * starting value. After that, controllers change only the container's position, and `LateUpdate`
 * notices the move, or a new data length or item size, and lays the items out again. The range and
 * snap offset derive from the viewport, item size and data length, so a change to one of these has
 * to go through `ForceUpdate`.
 */
#include "ui/scroll/scroll_panel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "framework/core/log/ulog.h"
#include "ui/scroll/scroll_panel_controllers.h"
#include "ui/scroll/scroll_panel_selectors.h"

namespace Tovaro::Orn::Lib {

namespace {
/// The non-negative remainder: slots before the first entry wrap to the last ones.
int Wrap(int k, int length) {
  // C++ gives the remainder the sign of the dividend, so -1 in a list of 5 yields -1 and is lifted
  // to 4. `length` must be above 0, which both callers check first.
  int r = k % length;
  return r < 0 ? r + length : r;
}
}  // namespace

std::shared_ptr<const clay::Object> ScrollDataSourceBase::ItemTemplate() const {
  if (itemTemplate.empty()) return nullptr;
  return clay::Resources::Load<clay::Object>(itemTemplate);
}

void ScrollPanel::SetDataSource(std::shared_ptr<ScrollDataSourceBase> source) {
  _dataSource = std::move(source);
  // Before the start there is no pool to fill, and `Start` does the layout itself. Afterwards the
  // existing pool is refilled, not rebuilt: the number of items and their template stay as `Start`
  // made them.
  if (_started) ForceUpdate();
}

void ScrollPanel::SetScrollModeValue(ScrollMode mode) {
  if (mode == scrollMode) return;
  scrollMode = mode;
  ForceUpdate();
}

// The new pivot changes the snap offset but does not send the container to that pivot's starting
// value; only `Start` does that.
void ScrollPanel::SetScrollPivotValue(ScrollPivot pivot) {
  if (pivot == scrollPivotMode) return;
  scrollPivotMode = pivot;
  ForceUpdate();
}

void ScrollPanel::SetDataArrangeModeValue(DataArrangeMode mode) {
  if (mode == dataArrangeMode) return;
  dataArrangeMode = mode;
  ForceUpdate();
}

void ScrollPanel::SetElasticRange(float range) { elasticRange = std::clamp(range, 0.f, 1.f); }

float ScrollPanel::CurrentScrollVal() const {
  if (!container) return 0;
  glm::vec2 p = container->AnchoredPosition();
  // The container is placed along one axis with the other coordinate at 0, so the sum is the
  // scroll value in either direction.
  return ScrollHelper::GetScrollValFromVector2(p.x, p.y);
}

float ScrollPanel::GetMinScrollVal(bool includeOtherFactors) const {
  // With a range of 0.2 and a viewport of 500, a minimum of -700 becomes -800.
  return includeOtherFactors && elasticRange > 0 ? _minScrollVal - elasticRange * ViewportSize
                                                 : _minScrollVal;
}

float ScrollPanel::GetMaxScrollVal(bool includeOtherFactors) const {
  return includeOtherFactors && elasticRange > 0 ? _maxScrollVal + elasticRange * ViewportSize
                                                 : _maxScrollVal;
}

float ScrollPanel::GetScrollValue(CoordType type) const {
  if (!container) return 0;
  bool vertical = _movingVector.y != 0;
  if (type == CoordType::UI) {
    glm::vec2 p = container->AnchoredPosition();
    return vertical ? p.y : p.x;
  }
  glm::vec3 w = container->Position();
  return vertical ? w.y : w.x;
}

void ScrollPanel::SetScrollValue(IScrollController* controller, float val, CoordType type) {
  // A caller that has not won control through `ScrollManager` is ignored silently. The items are
  // not touched here; they follow at the next `LateUpdate`.
  if (!container || !_scrollManager.IsInCharge(controller)) return;
  if (type == CoordType::World) val = ConvertWorld2UIValue(val);
  container->SetAnchoredPosition(_movingVector * val);
}

void ScrollPanel::MoveScrollValue(IScrollController* controller, float delta, CoordType type) {
  if (!_scrollManager.IsInCharge(controller)) return;
  // Converted once here, then passed on as a UI value so that it is not converted again.
  if (type == CoordType::World) delta = ConvertWorld2UIValue(delta);
  SetScrollValue(controller, GetScrollValue(CoordType::UI) + delta, CoordType::UI);
}

float ScrollPanel::ConvertWorld2UIValue(float v) const {
  if (!container) return v;
  // The 3x3 part keeps rotation and scale but drops the translation, so `v` is treated as a length
  // along x and not as a point.
  glm::mat3 m(container->LocalToWorld());
  return (glm::inverse(m) * glm::vec3(v, 0, 0)).x;
}

float ScrollPanel::ConvertUI2WorldValue(float v) const {
  if (!container) return v;
  glm::mat3 m(container->LocalToWorld());
  return (m * glm::vec3(v, 0, 0)).x;
}

float ScrollPanel::GetSnappedUIValue(float v) const {
  if (!isInfiniteScroll && (v < _minScrollVal || v > _maxScrollVal)) return v;
  float size = ItemSize();
  if (size <= 0) return v;
  // Halves go to the even neighbour (the default rounding mode).
  float q = std::nearbyint(v / size);
  // The offset can push the rounded position a whole item away from the nearest one, so both
  // neighbours are tried too. With size 100, offset 50 and `v` 60, rounding gives 150, but its
  // neighbour 50 is closer and wins.
  auto& c = _snapCandidates;
  c[0] = q * size + _scrollOffset;
  c[1] = c[0] - size;
  c[2] = c[0] + size;
  float best = c[0];
  for (float candidate : c)
    if (std::abs(v - candidate) < std::abs(v - best)) best = candidate;
  return best;
}

int ScrollPanel::ItemIndex() const {
  int length = DataLength();
  float size = ItemSize();
  if (length <= 0 || size <= 0) return 0;
  float a = dataArrangeMode == DataArrangeMode::Descend ? -1.f : 1.f;
  float b = 0;
  switch (scrollPivotMode) {
    case ScrollPivot::TopOrLeft:
      b = a * size / 2;
      break;
    case ScrollPivot::Center:
      b = a * (ViewportSize / 2 - _scrollOffset / 2);
      break;
    case ScrollPivot::BottomOrRight:
      b = a * (ViewportSize - size / 2);
      break;
  }
  int c = int(std::floor((b + CurrentScrollVal()) * ScrollDirectionFlag() / size));
  int e = Wrap(c, length);
  return dataArrangeMode == DataArrangeMode::Ascend ? e : length - 1 - e;
}

float ScrollPanel::ReadViewportSize() const {
  auto* rect = dynamic_cast<clay::RectTransform*>(&GetObject().GetTransform());
  if (!rect) return 0;
  glm::vec2 size = rect->Size();
  return scrollMode == ScrollMode::Horizontal ? size.x : size.y;
}

float ScrollPanel::InvalidateScrollRange() {
  _scrollPivot = ItemSize() / 2;
  // Ten items of 100 in a viewport of 300 put the far edge at -700 across or 700 down. When the
  // content is shorter than the viewport the sign flips, and the min and max below still keep the
  // range in order with 0 inside it.
  float edgeOtherSide = ScrollDirectionFlag() * (ItemSize() * float(DataLength()) - ViewportSize);
  _minScrollVal = std::min(0.f, edgeOtherSide);
  _maxScrollVal = std::max(0.f, edgeOtherSide);
  return edgeOtherSide;
}

void ScrollPanel::RecalculateScrollOffset(float edgeOtherSide) {
  float size = ItemSize();
  switch (scrollPivotMode) {
    case ScrollPivot::TopOrLeft:
      _scrollOffset = 0;
      break;
    case ScrollPivot::Center:
      // `fmod` keeps the sign: a far edge of -700 has its middle at -350, which leaves an offset
      // of -50 for items of 100.
      _scrollOffset = size > 0 ? std::fmod(edgeOtherSide / 2, size) : 0;
      break;
    case ScrollPivot::BottomOrRight:
      _scrollOffset = size > 0 ? size - std::fmod(ViewportSize, size) : 0;
      break;
  }
}

void ScrollPanel::Awake() {
  bool vertical = scrollMode == ScrollMode::Vertical;
  _movingVector = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
  if (!container) {
    clay::LogError("ScrollPanel {}: no container to move; set its container", GetObject().Path());
    return;
  }
  glm::vec2 anchor = vertical ? glm::vec2(0.5f, 1) : glm::vec2(0, 0.5f);
  container->SetAnchors(anchor, anchor);
  container->SetAnchoredPosition(glm::vec2(0));
}

void ScrollPanel::Start() {
  _started = true;
  if (!container) return;
  clay::Object& box = container->GetObject();
  for (size_t i = 0; i < box.ChildCount(); ++i) clay::Object::Destroy(&box.Child(i));
  ViewportSize = ReadViewportSize();

  float size = ItemSize();
  std::shared_ptr<const clay::Object> itemTemplate = _dataSource ? _dataSource->ItemTemplate() : nullptr;
  if (size <= 0 || !itemTemplate) {
    clay::LogError("ScrollPanel {}: its data source needs an item size above 0 and an item template",
                   GetObject().Path());
  } else {
    // A viewport of 300 with items of 100 needs 3 to cover it, and a fourth because a
    // half-scrolled list shows parts of two items at its ends.
    int pool = int(std::ceil(ViewportSize / size)) + 1;
    for (int i = 0; i < pool; ++i) {
      clay::Object* item = clay::Object::Instantiate(*itemTemplate, &box);
      item->SetName("ScrollItem" + std::to_string(i));
      _items.emplace_back(item->AddComponent<ScrollPanelItem>());
    }
  }

  // The range is computed only after this loop, so a controller cannot rely on it inside
  // `SetScroll`.
  for (clay::Component* c : GetObject().GetComponentsInChildren(clay::TypeOf<clay::Component>()))
    if (auto* controller = dynamic_cast<IScrollController*>(c)) controller->SetScroll(this);

  float edgeOtherSide = InvalidateScrollRange();
  _lastDataLength = DataLength();
  _lastItemSize = size;
  float value = 0;
  switch (scrollPivotMode) {
    case ScrollPivot::TopOrLeft:
      value = 0, _scrollOffset = 0;
      break;
    case ScrollPivot::Center:
      value = edgeOtherSide / 2;
      _scrollOffset = size > 0 ? std::fmod(value, size) : 0;
      break;
    case ScrollPivot::BottomOrRight:
      value = edgeOtherSide;
      _scrollOffset = size > 0 ? size - std::fmod(ViewportSize, size) : 0;
      break;
  }
  container->SetAnchoredPosition(_movingVector * value);
  // Remembered so that the first `LateUpdate` does not take the starting position for a move.
  _lastPosition = container->AnchoredPosition();
  UpdateItemPositions();

  if (itemSelectionMode == ItemSelectionMode::Custom) {
    // Custom mode creates nothing: a selector must already be on the object by now, or the start
    // throws.
    if (!GetObject().GetComponent<ScrollPanelItemSelectorBase>())
      throw std::logic_error(
          "不能单独设置ItemSelectionMode为Custom模式，应当在代码中手动调用ChangeItemSelectionMode<T>()"
          "方法改变为"
          "Custom模式！");
  } else {
    ChangeItemSelectionMode(itemSelectionMode);
  }
}

void ScrollPanel::UpdateItemPositions() {
  if (!container) return;
  float v = CurrentScrollVal();
  if (HardLimitScrollRange && !isInfiniteScroll) {
    v = std::clamp(v, _minScrollVal, _maxScrollVal);
    container->SetAnchoredPosition(_movingVector * v);
  }
  float size = ItemSize();
  int length = DataLength();
  float s = ScrollDirectionFlag();
  // Rounding down, not towards zero, matters when the list is pulled past its start: -0.3 items
  // must give slot -1. Across, a value of -250 with items of 100 is turned to 2.5 and gives slot
  // 2.
  int first = size > 0 ? int(std::floor(v * s / size)) : 0;
  // UI y grows upwards, so a vertical list lays its items out at negative y.
  float axisSign = scrollMode == ScrollMode::Vertical ? -1.f : 1.f;
  for (int i = 0; i < int(_items.size()); ++i) {
    ScrollPanelItem* item = _items[i].Get();
    if (!item) continue;
    int k = first + i;
    // An empty list has nothing to wrap into: the slot itself is passed on, and the item hidden.
    int index = k;
    if (length > 0) {
      index = Wrap(k, length);
      // Descending order counts from the end: of 10 entries, slot 2 shows entry 7.
      if (dataArrangeMode == DataArrangeMode::Descend) index = length - 1 - index;
    }
    if (auto* rect = dynamic_cast<clay::RectTransform*>(&item->GetObject().GetTransform()))
      rect->SetAnchoredPosition(_movingVector *
                                ((size * float(first) + _scrollPivot + size * float(i)) * axisSign));
    item->SetDataIndex(index);
    // Items about to be hidden are filled as well, and for an empty list the index refers to no
    // entry, so a data source has to cope with both.
    if (_dataSource) _dataSource->SetData(item->GetObject(), index);
    // The test uses the slot before wrapping; the wrapped index is valid even past the ends and
    // could not tell a finite list where to stop.
    bool shown = isInfiniteScroll ? length > 0 : k >= 0 && k < length;
    if (item->GetObject().ActiveSelf() != shown) item->GetObject().SetActive(shown);
  }
}

void ScrollPanel::ForceUpdate() {
  // The order counts: the range needs the fresh viewport, the offset needs the range's far edge,
  // and the layout may clamp to the range.
  ViewportSize = ReadViewportSize();
  float edgeOtherSide = InvalidateScrollRange();
  RecalculateScrollOffset(edgeOtherSide);
  UpdateItemPositions();
}

void ScrollPanel::LateUpdate() {
  if (!_started || !container) return;
  if (int length = DataLength(); length != _lastDataLength) {
    ForceUpdate();
    _lastDataLength = length;
  }
  if (float size = ItemSize(); size != _lastItemSize) {
    ForceUpdate();
    _lastItemSize = size;
  }
  glm::vec2 p = container->AnchoredPosition();
  glm::vec2 d = p - _lastPosition;
  // This compares a squared distance, so moves shorter than 0.00001 units are ignored.
  if (glm::dot(d, d) >= 1e-10f) {
    UpdateItemPositions();
    // Read again, since the layout may have clamped the container back into its range.
    _lastPosition = container->AnchoredPosition();
  }
}

// The arbiter holds plain pointers that it does not own, so they are dropped with the panel.
void ScrollPanel::OnDestroy() { _scrollManager.Clear(); }

void ScrollPanel::FireSelectEvent(ScrollPanelItem* item) {
  if (item && !OnItemSelect.Empty()) OnItemSelect.Emit(item);
}

template <typename Selector>
void ScrollPanel::SwapSelector() {
  // Old selectors are unlinked from the panel before they are destroyed, and the new one is added
  // after the loop so that it is not removed with them.
  for (auto* old : GetObject().GetComponents<ScrollPanelItemSelectorBase>()) {
    old->SetScroll(nullptr);
    clay::Object::Destroy(old);
  }
  GetObject().AddComponent<Selector>()->SetScroll(this);
}

void ScrollPanel::ChangeItemSelectionMode(ItemSelectionMode mode) {
  switch (mode) {
    case ItemSelectionMode::Click:
      SwapSelector<ScrollPanelItemSelectorClick>();
      break;
    case ItemSelectionMode::Drag:
      SwapSelector<ScrollPanelItemSelectorDrag>();
      break;
    case ItemSelectionMode::Custom:
      // The enum value does not say which selector class to create, so this mode cannot be served
      // here.
      throw std::logic_error("不能单独设置Custom模式，应当调用ChangeItemSelectionMode<T>()方法！");
  }
}

}  // namespace Tovaro::Orn::Lib
