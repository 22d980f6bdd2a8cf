#pragma once
// The coin counter of the coin bar. It holds the balance, which is saved at every change, and the number
// shown, which counts to the balance at 50 coins a second (a second at most). A spend is checked against
// the balance; a reservation (a price held while the player drags or previews something for sale)
// against the number shown, and is settled later with OnClickContainButon.
#include <boost/describe.hpp>

#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Pantrovia {

class EconomyCoinControl : public clay::Component {
 public:
  /// Coins a second the shown number counts by when no time is given, and the longest such count.
  static constexpr float kCountRate = 50;
  static constexpr float kMaxCountSeconds = 1;
  static constexpr float kSlideSeconds = .3f;

  clay::Ref<clay::RectTransform> ThisTrans;
  /// Anchored heights the counter slides to when shown and hidden (a bar anchored to the top sets its own).
  float _showPosY = 320;
  float _hidePosY = 420;
  clay::Ref<clay::Text> PriceText;
  clay::Ref<clay::ParticleSystem> CoinEffect;

  /// The number shown now; it lags behind the balance while it counts.
  int CoinNum() const { return _currentCointNum; }
  /// The balance: what is saved and what spends are checked against.
  int Balance() const { return _tempTargetNum; }
  /// The price held in reserve, 0 when none.
  int Reserved() const { return tempCoin; }

  void OnInitData(int priceNum);
  /// Adds to the balance, saves it and counts to it in `duration` (the default time when not positive).
  void OnAddCoin(int price, float duration);
  /// Spends when the balance covers it; otherwise, with `isPlayVoice`, the chef says there are not enough
  /// coins. -1 is always refused.
  bool OnReduceCoin(int price, bool isPlayVoice);
  /// Holds `price` for a later decision when the number shown covers it, changing nothing else.
  bool OnTempReduceCoin(int price, bool isPlayVoice);
  /// Spends the reservation (confirm) or drops it (cancel).
  void OnClickContainButon(bool isConfirm);
  /// Counts the shown number to the balance; the default time when `duration` is not positive.
  void OnChangeCoinNum(float duration);
  /// How long a count from the shown number to the balance takes by default.
  float DefaultCountSeconds() const;

  /// Slides the counter in or out as the screen's layout wants it (the order board, the cooker drawer).
  void ShowCoinContainer();
  void HideCoinContainer();
  /// Coins flying to the bar bring it into view whatever the layout wants, for `seconds` at least: a
  /// table that pays while the next order waits on the board sees its coins land and counted. Then the
  /// counter goes where the layout last wanted it.
  void HoldShownFor(float seconds);
  /// Whether the counter is in view or sliding into it.
  bool IsShown() const { return _wantShown || _holding; }
  void PlayCoinEffect();

  void Awake() override;

  /// The number as the bar writes it.
  static std::string Format(int number);

 protected:
  void SetBalance(int balance);
  void SlideTo(float anchoredY);
  void WriteText();
  void PlayNotEnoughVoice(bool isPlayVoice);

  int _currentCointNum = 0;
  int _tempTargetNum = 0;
  int tempCoin = 0;
  clay::Tween _coinChangeTween;
  bool _wantShown = true;
  bool _holding = false;
  float _holdUntil = 0;
  clay::Tween _holdEnd;

 public:
  BOOST_DESCRIBE_CLASS(EconomyCoinControl, (clay::Component),
                       (ThisTrans, PriceText, CoinEffect, _showPosY, _hidePosY),
                       (_currentCointNum, _tempTargetNum, tempCoin), ())
};

}  // namespace Pantrovia
