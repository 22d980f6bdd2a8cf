#pragma once
// The small strip on a step's item in the step list that repeats the step's progress bar: it grows with
// the pointer and keeps the run's colour history as a row of segments, one new segment at each colour
// change. The two-pointer dial keeps one history per pointer and switches on a flip.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/bars/bar_data.h"

namespace Pantrovia::Cook {

class CookStepItemBarControl : public clay::Component {
 public:
  /// Strip length at percent 0 (x) and 1 (y).
  glm::vec2 BarRange{0, 95};
  /// The segment that grows now; the template segment before the first run.
  clay::Ref<clay::RectTransform> CurrentBar;
  /// Segment pictures by BarBlockColor (green, yellow, blue, red).
  std::vector<std::shared_ptr<const clay::Sprite>> ColorSpriteList;

  void Awake() override;

  void Init(float time, BarBlockColor startColor);
  void UpdateBar(float percent);
  /// Starts a new segment when `color` differs from the growing one.
  void RecountScore(BarBlockColor color);
  /// Shows the history of pointer `index` (0 regular, 1 the up pointer), starting it when it is new.
  void SwitchBar(float time, int index, BarBlockColor color);
  void Show();
  void Hide();
  /// Back to the template segment alone, at length 0, hidden.
  void ResetBar();
  void SetBarShowStateCallback(std::function<void(bool)> callback) {
    _barShowStateCallback = std::move(callback);
  }

  size_t SegmentCount() const { return _currentColorBars->size(); }
  BarBlockColor CurrentColor() const { return _currentColor; }

 private:
  void Paint(clay::RectTransform& segment, BarBlockColor color) const;
  clay::RectTransform* NewSegment(BarBlockColor color);

  BarBlockColor _currentColor = BarBlockColor::绿;
  clay::Ref<clay::Transform> _barParent;
  std::function<void(bool)> _barShowStateCallback;
  std::vector<std::shared_ptr<std::vector<clay::Ref<clay::Object>>>> _colorBarsList;
  std::shared_ptr<std::vector<clay::Ref<clay::Object>>> _currentColorBars =
      std::make_shared<std::vector<clay::Ref<clay::Object>>>();

 public:
  BOOST_DESCRIBE_CLASS(CookStepItemBarControl, (clay::Component), (BarRange, CurrentBar, ColorSpriteList), (),
                       ())
};

}  // namespace Pantrovia::Cook
