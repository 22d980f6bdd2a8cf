#pragma once
// Catch fruit's basket: its landing slots, each keeping the fruit that lies there until a later fruit
// takes the slot, the basket's trigger that catches what is tagged "Target" into the slots in turn, and
// the trigger beside it that meets bombs (tagged "Boom").
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/physics/trigger_handler.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame::JieShuiGuo {

/// A slot in the basket and the fruit lying there.
class JieShuiGuoBasketPoint {
 public:
  explicit JieShuiGuoBasketPoint(clay::Transform* trans) : Trans(trans) {}
  clay::Ref<clay::Transform> Trans;
  clay::Ref<clay::Transform> child;

  /// `fruit` lies here now; the one it replaces is gone.
  void OnChangeChild(clay::Transform& fruit);
  /// Empty again: its fruit is gone.
  void ResetAll();
};

class JieShuiGuoTriggerControl : public clay::Component, public clay::ITriggerHandler {
 public:
  std::vector<JieShuiGuoBasketPoint> TargetPoint;

  void OnTriggerEnter(clay::Collider& other) override;
  /// The next slot: 0, 1, 2, 3, then again from 0. Null for a basket without slots.
  JieShuiGuoBasketPoint* GetTarget();
  /// Empties every slot and starts again from the first.
  void RestAll();
  void SetPutSuccessCallback(std::function<void(int)> action,
                             const std::vector<clay::Ref<clay::Transform>>& slots);
  int TargetIndex() const { return _targetIndex; }

 private:
  int _targetIndex = -1;
  std::function<void(int)> _putCallback;

 public:
  BOOST_DESCRIBE_CLASS(JieShuiGuoTriggerControl, (clay::Component), (), (), ())
};

class JieShuiGuoBoomTriggerControl : public clay::Component, public clay::ITriggerHandler {
 public:
  void OnTriggerEnter(clay::Collider& other) override;
  void SetPutSuccessCallback(std::function<void(int)> action) { _putCallback = std::move(action); }

 private:
  std::function<void(int)> _putCallback;

 public:
  BOOST_DESCRIBE_CLASS(JieShuiGuoBoomTriggerControl, (clay::Component), (), (), ())
};

}  // namespace Pantrovia::LittleGame::JieShuiGuo
