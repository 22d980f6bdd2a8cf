#pragma once
// The settlement's star row and its coin counter. The row puts the stars already earned into their
// slots, pops every slot and runs a wave along it; a star rise later flies to the next star and lights
// it. The counter spins random digits until it is told to show its number.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

class SettlementStarControl : public clay::Component {
 public:
  /// The dim star slots, one a star level, and the lit stars (held outside the slots until earned).
  std::vector<clay::Ref<clay::Image>> LockStartImage;
  std::vector<clay::Ref<clay::Image>> UnLockStartImage;
  clay::Ref<clay::Object> ShowEffect;

  /// Plays the row for the running restaurant's level, then `acion`. `count` is not used.
  void ShowStar(int count, std::function<void()> acion);
  void ShowStar(RestaurantLevel level, std::function<void()> acion);
  glm::vec3 OnGetAddStarPos() const;
  void ShowStarEffect();

  int CurrentStarIndex() const { return _currentStarIndex; }

 private:
  static void PutInSlot(clay::Image* star, clay::Image* slot);
  int _currentStarIndex = 0;
  std::function<void()> _starShowEndCallback;

 public:
  BOOST_DESCRIBE_CLASS(SettlementStarControl, (clay::Component),
                       (LockStartImage, UnLockStartImage, ShowEffect), (), ())
};

class SettlementCoinControl : public clay::Component {
 public:
  clay::Ref<clay::Text> PriceText;

  void ShowCoinContainer(int price, float animaTime);
  void OnSetSettlementCoin(int price);
  void StopCoinAnima();
  void HideCoin();

 private:
  clay::Routine Spin();
  int _targetCoin = 0;
  float _animaTime = 0;

 public:
  BOOST_DESCRIBE_CLASS(SettlementCoinControl, (clay::Component), (PriceText), (), ())
};

}  // namespace Pantrovia
