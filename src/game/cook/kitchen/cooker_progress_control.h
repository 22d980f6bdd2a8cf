#pragma once
// The uses bar of a bought cooker: its count of uses left beside a bar that is green while more than three
// are left and red from three down, with a pink stretch that shrinks away as a use is spent. Each drawer
// card has one; the kitchen also shows one for a moment over the station whose cooker was just used, where
// it grows in facing the camera and shrinks away when told.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pantrovia::Cook {

class CookerProgressControl : public clay::Component {
 public:
  static constexpr int kFewUses = 3;

  /// Set in the scene; nothing reads it.
  clay::Ref<clay::Object> CurrentGameobject;
  /// Filled images: only one of green and red shows.
  clay::Ref<clay::Image> Image_Green, Image_Red;
  /// The part the latest use took, when `IsShowReduce` is set.
  clay::Ref<clay::Image> Image_Pink;
  /// The count of uses, as a whole number.
  clay::Ref<clay::Text> TimeCanUsedText;
  bool IsShowReduce = true;

  void Awake() override;
  void LateUpdate() override;

  void InitLifeTime(int maxLifeTime, int currentLifeTime);
  /// Only stores the count; nothing is redrawn.
  void SetCurrentLifeTime(int time) { _currentLifeTime = float(time); }
  /// Spends one use: the bar drops to the new count at once, the number follows 0.3 s later while the
  /// pink part shrinks after it. Returns the new count.
  int OnDeduceLifeTime();
  void OnSetUsedOut();
  /// Grows in and keeps facing `lookAtPoint` (its own x, the point's height and depth).
  void ShowOnWorld(clay::Transform* lookAtPoint);
  void ScaleDestroy();
  int Current() const { return int(_currentLifeTime); }
  /// The number the bar shows now.
  const std::string& ShownCount() const;

 private:
  void ShowColour(float count, float fill);
  void WriteCount(float count);

  float _maxLifeTime = 1, _currentLifeTime = 0;
  glm::vec3 _scale{1};
  clay::Ref<clay::Transform> _lookAt;

 public:
  BOOST_DESCRIBE_CLASS(CookerProgressControl, (clay::Component),
                       (CurrentGameobject, Image_Green, Image_Red, Image_Pink, TimeCanUsedText, IsShowReduce),
                       (), ())
};

}  // namespace Pantrovia::Cook
