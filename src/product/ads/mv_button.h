#pragma once
// The video-list button: a press that starts and ends on it, outside a short guard time, opens the video
// web view or the native video list after a configured delay. Hidden where the product switch is off.
#include <boost/describe.hpp>

#include "engine/base/signal.h"
#include "engine/flow/routine.h"
#include "engine/scene/component.h"

namespace Tovaro::Product {

class MVButton : public clay::Component {
 public:
  static constexpr float kGuardSeconds = 0.8f;

  clay::Signal<> OnButtonDown;
  clay::Signal<> OnButtonUp;
  /// Seconds between the press and the opening; set in the scene.
  float activateDelay = 0;

  /// The switch is off, or the channel is A024.
  static bool NoMvButton();
  /// The video web view rather than the native list.
  static bool IsYoutube();

  void ButtonDownTrue();
  void ButtonDownFalse();
  /// Starts the opening unless one was accepted within the guard time.
  void TriggerMVButton();

  void Awake() override;
  void Update() override;

 private:
  clay::Routine Activate();
  bool _buttonDown = false;
  double _lastClickTime = -1e9;
};

BOOST_DESCRIBE_STRUCT(MVButton, (clay::Component), (activateDelay))

}  // namespace Tovaro::Product
