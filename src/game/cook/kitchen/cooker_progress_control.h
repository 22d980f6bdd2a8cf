#pragma once
// The bar over a station that shows how many uses its cooker has left: green while there are more than
// three, red from three down, with a pink stretch that shrinks away as a use is spent. It grows in facing
// the camera and shrinks away when told.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Pantrovia::Cook {

class CookerProgressControl : public clay::Component {
 public:
  static constexpr int kFewUses = 3;

  /// The fills: each stretches along its local x from 0 (empty) to 1 (full).
  clay::Ref<clay::Transform> GreenBar, RedBar, PinkBar;
  bool IsShowReduce = true;

  void Awake() override;
  void LateUpdate() override;

  void InitLifeTime(int maxLifeTime, int currentLifeTime);
  void SetCurrentLifeTime(int time) { _current = time; }
  /// Spends one use: the bar drops to the new count and the pink part shrinks after it. The new count.
  int OnDeduceLifeTime();
  void OnSetUsedOut();
  /// Grows in and keeps facing `lookAtPoint` (its own x, the point's height and depth).
  void ShowOnWorld(clay::Transform* lookAtPoint);
  void ScaleDestroy();
  int Current() const { return _current; }

 private:
  void Fill(float fraction);
  static void SetFill(clay::Transform* bar, float fraction);

  int _max = 1, _current = 0;
  glm::vec3 _scale{1};
  clay::Ref<clay::Transform> _lookAt;

 public:
  BOOST_DESCRIBE_CLASS(CookerProgressControl, (clay::Component), (GreenBar, RedBar, PinkBar, IsShowReduce),
                       (), ())
};

}  // namespace Pantrovia::Cook
