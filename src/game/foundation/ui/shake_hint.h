#pragma once
// Points at the next thing to touch by wiggling it: a short rotational wiggle played once, every two
// seconds with a callback each time, or without end, and stopped so the object is back at rest.
//
//   bowl->GetComponent<ShakeHint>()->StartShakeLoop([this] { PlayHintVoice(); });
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/anim/animation_clip.h"
#include "engine/flow/routine.h"
#include "engine/flow/sequence.h"
#include "engine/scene/component.h"

namespace Pantrovia {

class ShakeHint : public clay::Component {
 public:
  /// Seconds from the start of one wiggle of the loop to the next.
  static constexpr float kLoopSeconds = 2;
  static constexpr const char* kLoopRoutine = "ShakeLoop";

  /// The swing in degrees.
  float Strength = 15;
  /// One wiggle in seconds.
  float Duration = 0.3f;
  /// Eases the progress through the whole wiggle; by default a smooth start and end.
  clay::AnimationCurve ShakeCurve{"", "", {{0, 0, 0, 0}, {1, 1, 0, 0}}};
  /// The axis of the axis-mode wiggle.
  glm::vec3 ShakeDir{0, 0, 1};

  void Awake() override;
  void OnDestroy() override;

  /// Builds a new wiggle: object mode turns the object itself about its forward axis; axis mode adds to
  /// whatever else turns it, about ShakeDir.
  void SetTween(bool isObject);
  void StartShakeLoop(std::function<void()> shakeCallback);
  void StopShakeLoop();
  void ShakeOneTime();
  void ShakeConstantly();
  void StopShake();

  const clay::Sequence& Wiggle() const { return _shakeTween; }

 private:
  clay::Routine ShakeLoop();
  void Build(bool isObject, int loops);

  float _shakeEachTimeDuration = 0;
  clay::Sequence _shakeTween;
  std::function<void()> _shakeCallback;
  bool _isObjectMode = false;

 public:
  BOOST_DESCRIBE_CLASS(ShakeHint, (clay::Component), (Strength, Duration, ShakeCurve, ShakeDir), (),
                       (_shakeEachTimeDuration))
};

}  // namespace Pantrovia
