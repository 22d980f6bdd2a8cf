#pragma once
// Shows a hint object after a stretch without interaction. The scene binds StartReminder, StopReminder
// and Suppress to what the player does and sets the two delays.
#include "engine/scene/object.h"

namespace Tovaro::Orn {

class Reminder : public clay::Component {
 public:
  clay::Ref<clay::Object> targetObj;
  /// Seconds without interaction after a Suppress before the hint shows again.
  float ActivateDelay = 0;
  /// Seconds before the first hint after StartReminder.
  float InitDelay = 0;

  void StartReminder();
  void StopReminder();
  /// Hides the hint and counts ActivateDelay again.
  void Suppress();

  void Awake() override;
  void Update() override;

 private:
  void Hide();
  float _currentTime = 0;
  bool _started = false;
};

BOOST_DESCRIBE_STRUCT(Reminder, (clay::Component), (targetObj, ActivateDelay, InitDelay))

}  // namespace Tovaro::Orn
