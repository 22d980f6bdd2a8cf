/*
 * Counts an order's cook time second by second and turns it into waiter reminders or notices to
 * the challenge. CountCookTime raises flags as thresholds pass; a second routine waits until the
 * voice, a fire, the chooser and the slips allow a reminder, then shows it and clears the flag.
 * Both routines run on the kitchen under fixed keys, and the count itself lives in the kitchen's
 * CookTime. Reset must precede Start for each new order, because Start does nothing while its
 * started flag is set.
 */
#include "game/cook/kitchen/order_clock.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/rules/restaurant_profile.h"

namespace Pantrovia::Cook {
namespace {
constexpr const char* kCountCookTime = "CountCookTime";
constexpr const char* kRemindRoutine = "WaitHumanVoiceToEndAndShowRemind";
// After the budget the waiter reminds again every this many counted seconds.
constexpr int kRemindEvery = 20;
// A slip entering its last third reminds only when the budget is more than this far off.
constexpr int kRemindMargin = 10;
}  // namespace

void OrderClock::Reset() {
  _kitchen.CookTime = 0;
  _isStartCountTime = _isPause = _isWaitToShowRemind = _isUrgent = _isTimeOut = _isUrgentBgm = false;
  // The clock begins held: seconds count only after SetShowingDishOrder(false).
  _isShowingDishOrder = true;
  _remindersShown = 0;
}

void OrderClock::Start() {
  if (_isStartCountTime) return;
  _kitchen.RemindLimitTime = int32_t(_kitchen.AllDishOprimumDuration);
  _isStartCountTime = true;
  // Reset clears the started flag but leaves the routine alone, so an earlier count could still be
  // running and add its own seconds.
  _kitchen.StopCoroutine(kCountCookTime);
  _kitchen.StartCoroutine(CountCookTime(), kCountCookTime);
}

void OrderClock::Stop() { _kitchen.StopCoroutine(kCountCookTime); }

bool OrderClock::CanRemindNow() const {
  return !_kitchen.IsOnFire && !_kitchen.IsChoosingCooker() && !_isShowingDishOrder;
}

clay::Routine OrderClock::CountCookTime() {
  int32_t& cookTime = _kitchen.CookTime;
  while (true) {
    co_await clay::Seconds(1);
    // A held second is dropped, not made up later.
    if (_kitchen.IsChoosingCooker() || _kitchen.IsOnFire || _isPause || _isShowingDishOrder) continue;
    ++cookTime;
    if (_updateTimeCallback) _updateTimeCallback(cookTime);
    if (!_kitchen.IsChallenge()) {
      if (!_isUrgent) {
        // With a limit of 90 this turns true at 61 counted seconds, since 60 is not above two
        // thirds.
        if (float(cookTime) > float(_kitchen.RemindLimitTime) / 3.f * 2.f) _isUrgent = true;
        continue;
      }
      int d = cookTime - _kitchen.RemindLimitTime;
      // With a limit of 90, reminders fall due at 90, 110, 130 and so on.
      if (d >= 0 && d % kRemindEvery == 0) {
        _isTimeOut = true;
        _isWaitToShowRemind = true;
        if (CanRemindNow()) {
          clay::LogInfo("显示时间到, 等待当前人声结束之后显示提示!!!");
          TryShowReminder();
        }
      }
    } else if (!_isHint) {
      // With a limit of 90 the hint comes at 60, once for each SetHintLimitTime call.
      if (_hintLimitTime > 0 && float(cookTime) >= float(_hintLimitTime) / 3.f * 2.f) {
        _isWaitToShowRemind = _isHint = true;
        if (CanRemindNow()) TryShowReminder();
      }
    } else {
      int d = cookTime - _hintLimitTime;
      if (d >= 0 && d % kRemindEvery == 0) {
        _isTimeOut = _isWaitToShowRemind = true;
        if (CanRemindNow()) TryShowReminder();
      }
    }
  }
}

void OrderClock::SetHintLimitTime(int time) {
  _hintLimitTime = time;
  _isHint = false;
  clay::LogInfo("提示时间长度 {}", time);
}

void OrderClock::LeaveUrgentMusic() {
  if (!_isChangeTuUrgentBgm) return;
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM11, 0, 0.5f);
  _isChangeTuUrgentBgm = false;
}

void OrderClock::PassOrderHintTime() {
  // With a limit of 90 a slip still reminds at 79 counted seconds but no longer at 80.
  if (_kitchen.CookTime + kRemindMargin >= _kitchen.RemindLimitTime) return;
  clay::LogInfo("准备显示提示!!");
  _isWaitToShowRemind = true;
  if (CanRemindNow()) {
    clay::LogInfo("显示时间到, 等待当前人声结束之后显示提示!!!");
    TryShowReminder();
  }
}

void OrderClock::ShowDueReminder(const char* why) {
  if (_kitchen.IsChallenge() || !_isWaitToShowRemind) return;
  clay::LogInfo("{}", why);
  TryShowReminder();
}

void OrderClock::TryShowReminder() {
  _kitchen.StopCoroutine(kRemindRoutine);
  _kitchen.StartCoroutine(WaitHumanVoiceToEndAndShowRemind(), kRemindRoutine);
}

clay::Routine OrderClock::WaitHumanVoiceToEndAndShowRemind() {
  // DropReminder ends this wait with nothing shown. The board is looked up again on each pass,
  // since the routine sleeps in between.
  while (_isWaitToShowRemind) {
    // A reminder still on screen keeps the waiter; the next one waits for it to end.
    AllOrderManager* board = AllOrderManager::Current();
    if (AudioPlayManager::IsPlayingHumanVoice() || !CanRemindNow() || (board && board->IsShowingRemind())) {
      co_await clay::Seconds(1);
      continue;
    }
    // Only a reminder past the limit changes the music, and once per order, as only Reset clears
    // the flag.
    if (!_isUrgentBgm && _isTimeOut) {
      if (_kitchen.IsChallenge()) {
        AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM12, 0.5f, 0);
        _isChangeTuUrgentBgm = true;
      } else {
        RestaurantProfile::Of(_kitchen.RestaurantType).KitchenUrgentMusic.Play();
      }
      _isUrgentBgm = true;
    }
    ++_remindersShown;
    // The time-out flag is read at this moment, so a hurry reminder held back past the limit
    // appears as over time.
    clay::LogInfo("服务员提醒: {}", _isTimeOut ? "over time" : "hurry");
    if (IKitchenChallenge* challenge = _kitchen.Challenge()) {
      challenge->OnOverLimitTime();
    } else if (!_kitchen.IsChallenge()) {
      if (board)
        board->ShowWaiterRemind(boost::describe::enum_to_string(_kitchen.RestaurantType, "西式"), _isTimeOut);
      else
        CharacterSoundControl::PlayWaiterPushOrder(_kitchen.RestaurantType, _isTimeOut);
    }
    _isWaitToShowRemind = false;
  }
}

}  // namespace Pantrovia::Cook
