#pragma once
// The entrance's trigger volumes. A door opens for every customer walking through, rings its bell on a
// customer's first pass (marking the customer's name) and closes half a second after the doorway is clear;
// a curtain lifts with the bell on every pass. Customers are told apart by "客人" in their names.
#include <boost/describe.hpp>

#include "engine/flow/tween.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/component.h"

namespace Pantrovia {

class SceneDoorControl : public clay::Component, public clay::ITriggerHandler {
 public:
  static constexpr const char* kCustomerWord = "客人";
  static constexpr const char* kSeenMark = "出现过啊";
  static constexpr float kCloseDelay = 0.5f;

  void OnTriggerEnter(clay::Collider& other) override;
  void OnTriggerStay(clay::Collider& other) override;
  void OnTriggerExit(clay::Collider& other) override;

 private:
  clay::Tween _closeCall;

 public:
  BOOST_DESCRIBE_CLASS(SceneDoorControl, (clay::Component), (), (), ())
};

class SceneDoorCurtainControl : public clay::Component, public clay::ITriggerHandler {
 public:
  void OnTriggerEnter(clay::Collider& other) override;

  BOOST_DESCRIBE_CLASS(SceneDoorCurtainControl, (clay::Component), (), (), ())
};

/// A scene that holds it returns to the Western restaurant after three seconds of game time.
class TakeBreakManager : public clay::Component {
 public:
  void Start() override;

  BOOST_DESCRIBE_CLASS(TakeBreakManager, (clay::Component), (), (), ())
};

}  // namespace Pantrovia
