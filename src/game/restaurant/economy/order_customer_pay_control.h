#pragma once
// Makes a paying customer's coins at the moment of its pay animation: each of the four pay clips calls
// the operation of its reaction through a clip event, so the coins appear where the hand opens. It lives
// on the customer's animated body, beside the animator whose events it receives.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/data/customer_name.h"
#include "game/restaurant/economy/coin_control.h"

namespace Pantrovia {

class OrderCustomerPayControl : public clay::Component {
 public:
  /// Coins each reaction shows; what is paid does not depend on them.
  static constexpr int kHappyCoins = 9, kNormalCoins = 6, kUnpalatableCoins = 3, kAngryCoins = 1;

  Pantrovia::CustomerName CustomerName = Pantrovia::CustomerName::无;
  std::string CoinTemplate_Happy;
  std::string CoinTemplate_Normal;
  std::string CoinTemplate_Unpalatable;
  std::string CoinTemplate_Angry;
  clay::Ref<clay::Transform> CoinInitPoint;

  void InitCoinTemplate_Happy();
  void InitCoinTemplate_Normal();
  void InitCoinTemplate_Unpalatable();
  void InitCoinTemplate_Angry();

  CoinControl* CurrentCoinControl() const { return _currentCoinControl.Get(); }

 private:
  void Create(const std::string& tpl, int coins);
  clay::Ref<CoinControl> _currentCoinControl;

 public:
  BOOST_DESCRIBE_CLASS(OrderCustomerPayControl, (clay::Component),
                       (CustomerName, CoinTemplate_Happy, CoinTemplate_Normal, CoinTemplate_Unpalatable,
                        CoinTemplate_Angry, CoinInitPoint),
                       (), ())
};

}  // namespace Pantrovia
