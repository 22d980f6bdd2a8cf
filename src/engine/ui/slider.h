#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill
// stretches from the start to the value and the handle sits at the value; both are optional and are
// positioned through their anchors, so they follow any size of slider.
#include <boost/describe.hpp>

#include "engine/base/signal.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace clay {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  /// Squashing would move the track under the finger: a slider tints instead.
  Slider() { transition = Transition::ColorTint; }
  void OnEnable() override;
  void Start() override { UpdateVisuals(); }
  float Value() const;
  /// Clamps (and rounds, for whole numbers), moves the fill and handle, and tells the listeners.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * v); }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  float value = 0;

 private:
  int Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  }
  bool Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  }
  float Clean(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);

 public:
  BOOST_DESCRIBE_CLASS(Slider, (Selectable),
                       (fillRect, handleRect, direction, minValue, maxValue, wholeNumbers), (value), ())
};

}  // namespace clay
