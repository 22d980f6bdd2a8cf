/*
 * Holds a number between two bounds, shows it through the anchors of the fill and handle, and sets
 * it from the pointer. A press or drag becomes a share from 0 to 1 along the slider's axis, then a
 * value that goes through Set, which cleans and stores it before redrawing and telling the
 * listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace clay {

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The value may have come from a template: show it.
  Set(value, false);
}

float Slider::Clean(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::Value() const { return Clean(value); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// Bounds in falling order work too: from 10 to 0, a value of 4 gives (4 - 10) / (0 - 10) = 0.6.
float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((Value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::Set(float v, bool notify) {
  float clean = Clean(v);
  bool changed = clean != value;
  value = clean;
  UpdateVisuals();
  // Listeners come last, when the stored value and the visuals already agree.
  if (changed && notify) onValueChanged.Emit(value);
}

void Slider::UpdateVisuals() {
  int axis = Axis();
  float n = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    // Only the anchors on the slider's axis change. At n = 0.3 the fill spans 0 to 0.3, or 0.7 to
    // 1 when reversed.
    lo[axis] = Reversed() ? 1 - n : 0;
    hi[axis] = Reversed() ? 1 : n;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // The area the handle (or else the fill) moves in is its parent's rectangle.
  RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
  RectTransform* area =
      moving && moving->GetObject().Parent() ? RectOf(*moving->GetObject().Parent()) : nullptr;
  if (area == nullptr) area = RectOf(GetObject());
  Canvas* canvas = Canvas::Of(GetObject());
  if (area == nullptr || canvas == nullptr) return;
  auto local = canvas->ScreenToLocal(*area, e.position);
  if (!local) return;
  Rect r = area->GetRect();
  int axis = Axis();
  if (r.Size()[axis] <= 0) return;
  // In an area from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  // Past an end it stays at that end.
  float n = std::clamp(((*local)[axis] - r.Min()[axis]) / r.Size()[axis], 0.f, 1.f);
  SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  e.useDragThreshold = false;  // the value follows the finger at once
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace clay
