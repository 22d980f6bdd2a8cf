#pragma once
// The basket pulled radishes fly into: five landing points, the first four keep their radish in sight,
// the fifth (its name holds "5") takes every later one out of sight.
#include <boost/describe.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Pantrovia::LittleGame::BaLuoBo {

class BaLuoBoBasket : public clay::Component {
 public:
  clay::Ref<clay::Transform> TargetPoint;
  clay::Ref<clay::Object> BasketEffect;

  void Start() override;
  /// The next landing point: 0, 1, 2, 3, 4, then 4 for ever.
  clay::Transform* GetTargetPoint();
  /// The catch: the effect plays again.
  void Sueecss();
  /// Empty again after the tutorial: its radish goes out of sight.
  void ResetBasket();
  int CurrentIndex() const { return _currentIndex; }

 private:
  void Collect();
  std::vector<clay::Ref<clay::Transform>> _targetPointLists;
  int _currentIndex = -1;

 public:
  BOOST_DESCRIBE_CLASS(BaLuoBoBasket, (clay::Component), (TargetPoint, BasketEffect), (), ())
};

}  // namespace Pantrovia::LittleGame::BaLuoBo
