#pragma once
// The order's clock: the cook time counted in whole seconds while the kitchen is not held (by the cooker
// chooser, a fire, a lesson's pause or the slips in front), the urgency after two thirds of the budget,
// and the waiter's reminders (the challenge's own limit in a cook challenge), each shown once the chef's
// voice has ended.
#include <cstdint>
#include <functional>

#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "game/cook/kitchen/cook_step_info.h"

namespace Pantrovia::Cook {

class OrderClock : KitchenPart {
 public:
  explicit OrderClock(CookManager& kitchen) : KitchenPart(kitchen) {}

  /// A new order: nothing counted, nothing due.
  void Reset();
  /// Starts counting against the order's budget, once per order.
  void Start();
  /// The order's time stands: the last Done of its last dish, or the kitchen stops.
  void Stop();
  bool IsStarted() const { return _isStartCountTime; }

  /// Held by a lesson or, in a challenge, between a dish and the next.
  void SetPause(bool pause) { _isPause = pause; }
  /// The player looks at the order's slips (the clock stands and reminders wait).
  void SetShowingDishOrder(bool showing) { _isShowingDishOrder = showing; }

  void SetUpdateTimeCallback(clay::OwnedCallback<int> callback) { _updateTimeCallback = std::move(callback); }
  void SetHintLimitTime(int time);
  /// The challenge's dish is out: its limit no longer applies.
  void ClearHintLimit() { _hintLimitTime = -1; }
  /// A challenge's dish is done: its urgent music, if it came, gives way to the cooking music again.
  void LeaveUrgentMusic();
  void PassOrderHintTime();
  void TryShowReminder();
  /// Shows a reminder that waited for the slips, the chooser or a fire (outside a challenge); `why` is
  /// logged.
  void ShowDueReminder(const char* why);
  /// No reminder is due any more.
  void DropReminder() { _isWaitToShowRemind = false; }
  bool IsWaitToShowRemind() const { return _isWaitToShowRemind; }
  bool IsUrgent() const { return _isUrgent; }
  bool IsTimeOut() const { return _isTimeOut; }
  int RemindersShown() const { return _remindersShown; }

 private:
  bool CanRemindNow() const;
  clay::Routine CountCookTime();
  clay::Routine WaitHumanVoiceToEndAndShowRemind();

  bool _isStartCountTime = false;
  bool _isPause = false;
  bool _isShowingDishOrder = false;
  bool _isWaitToShowRemind = false;
  bool _isUrgent = false;
  bool _isTimeOut = false;
  bool _isUrgentBgm = false;
  /// The challenge switched to its urgent music for the dish in hand.
  bool _isChangeTuUrgentBgm = false;
  bool _isHint = false;
  int32_t _hintLimitTime = -1;
  int _remindersShown = 0;
  clay::OwnedCallback<int> _updateTimeCallback;
};

}  // namespace Pantrovia::Cook
