#pragma once
// A paying customer's group of coins. Placed at the desk's coin anchor, the coins fly one after another
// to the coin bar; the first to land credits the customer's whole price, and the last tells the payment
// batch that this customer is done.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/data/customer_name.h"

namespace Pantrovia {

class CoinControl : public clay::Component {
 public:
  static constexpr float kLaunchDelay = .5f;
  static constexpr float kCoinStagger = .2f;
  static constexpr float kFlightSeconds = .8f;
  /// How long the coin bar stays in view after its count, so the new number is read.
  static constexpr float kLandedLinger = .6f;

  clay::Ref<clay::Object> CurrentCoinGroup;
  /// Templates of the flying coin; one of the first four is drawn for each coin.
  std::vector<std::string> CoinFlyEffects;
  Pantrovia::CustomerName CurrentCustomerName = Pantrovia::CustomerName::无;

  void SetData(glm::vec3 targetPosInScene, int coinCount, Pantrovia::CustomerName customerName);

  int LandedCount() const { return _currentCoinCount; }
  int CoinCount() const { return _targetCoinCount; }

  void OnEnable() override;

 private:
  void Launch();
  void Land(clay::Object* effect);

  std::vector<clay::Ref<clay::Transform>> _currentCoinLists;
  int _targetCoinCount = 0;
  int _currentCoinCount = 0;

 public:
  BOOST_DESCRIBE_CLASS(CoinControl, (clay::Component),
                       (CurrentCoinGroup, CoinFlyEffects, CurrentCustomerName), (), ())
};

}  // namespace Pantrovia
