#pragma once
// The menu reward's little show: a big coin is presented, flies to the coin bar and 50 coins are added.
// A tap while the coin is presented skips to the flight. The coins are credited exactly once, also when
// the show is cut short, and every show starts with the coin back at its place and size.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace Pantrovia::Menu {

class NewFoodMenuCoinControl : public clay::Component {
 public:
  static constexpr int kRewardCoins = 50;

  clay::Ref<clay::Object> CoinGameobject;
  clay::Ref<clay::Object> CoinGameShowEffect;
  clay::Ref<clay::Object> CoinMoveEffect;
  clay::Ref<clay::Transform> CoinTitle;
  /// Where the coin flies to; the coin bar's end point when empty.
  clay::Ref<clay::Transform> CoinEndPoint;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowCoinPanel(std::function<void()> showEndCallback);
  clay::Routine WaitSomeTime();
  clay::Routine ForceDownInWaitSomeTime();

  bool IsCanForceShutUp() const { return _isCanFoeceShutUp; }
  /// Coins this show has credited (0 or 50).
  int Credited() const { return _credited; }

 private:
  clay::Routine FlyAndCredit(const char* soundKey);
  void Credit();
  void RestoreCoin();

  glm::vec3 _oriTitleScale{1};
  glm::vec3 _coinPos{0}, _coinScale{1};
  bool _coinKept = false;
  std::function<void()> _showEndCallbacl;
  bool _isCanFoeceShutUp = false;
  bool _isShowing = false;
  int _credited = 0;
  int _targetCoin = kRewardCoins;

 public:
  BOOST_DESCRIBE_CLASS(NewFoodMenuCoinControl, (clay::Component),
                       (CoinGameobject, CoinGameShowEffect, CoinMoveEffect, CoinTitle, CoinEndPoint), (),
                       (_isCanFoeceShutUp, _credited))
};

}  // namespace Pantrovia::Menu
