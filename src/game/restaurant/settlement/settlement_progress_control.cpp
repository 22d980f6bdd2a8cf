/*
 * Moves the day's counters of a restaurant record into its lifetime totals and plays the result as
 * an animated bar. Show does the bookkeeping at once, then starts a chain that runs by itself: the
 * pop-up tween ends in SetProgress, whose fill tween ends in the Flash routine. The caller gets
 * back a wait time and two flags. Show also records the parent and position that SetNormalEndShow
 * later restores.
 */
#include "game/restaurant/settlement/settlement_progress_control.h"

#include <algorithm>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace Pantrovia {

float SettlementProgressControl::Show(clay::Transform* showPoint, bool& isADD, bool& isAddSpeak) {
  auto* day = RestaurantManager::Instance();
  // Without a running day or its record no count changes: both flags come back false and there is
  // no wait.
  if (!day || !day->RestaurantData) {
    isADD = isAddSpeak = false;
    return 0;
  }
  clay::Ref<RestaurantManager> ref(day);
  return Show(
      showPoint, *day->RestaurantData, day->RestaurantLevel,
      [ref] {
        if (ref) ref->SaveData(false);
      },
      isADD, isAddSpeak);
}

float SettlementProgressControl::Show(clay::Transform* showPoint, Data::Restaurant::RestaurantData& record,
                                      RestaurantLevel level, const std::function<void()>& save, bool& isADD,
                                      bool& isAddSpeak) {
  clay::Transform& t = GetObject().GetTransform();
  // Its place in the panel, kept in the panel's own units: the canvas itself may move meanwhile.
  _oriPos = t.LocalPosition();
  _oriParent = t.Parent();
  if (showPoint) {
    GetObject().SetParent(&showPoint->GetObject(), false);
    t.SetLocalPosition(glm::vec3(0));
  }
  // At least 1, because the fills divide by it.
  _maxCount = std::max(1, RestaurantCommonData::OnGetMaxCount(level, Type));
  int today = 0;
  if (Type == SettlementProgressType::清洁) {
    _oldCount = record.ClearningDataCount;
    today = record.TempClearningDayCount;
    // Emptied as it is added, so a second Show finds 0 and cannot count the day twice. With 3
    // cleaned days before, 1 today and a target of 5, the record ends at 4, the text reads 4/5,
    // the old fill is .6 and isADD is false.
    record.TempClearningDayCount = 0;
    record.ClearningDataCount += today;
  } else {
    _oldCount = record.CustomerCount;
    today = record.TempCustomerCount;
    record.TempCustomerCount = 0;
    record.CurrentCustomerLists.clear();
    record.CustomerCount += today;
  }
  isAddSpeak = today > 0;
  _currentCount = _oldCount + today;
  // Called before the pop-up tween starts, so saving does not depend on the animation finishing.
  if (save) save();
  isADD = _currentCount >= _maxCount;

  t.SetLocalScale(glm::vec3(0));
  if (OldProgressImage) OldProgressImage->fillAmount = std::min(float(_oldCount) / _maxCount, 1.f);
  // The true count, even past the target.
  if (ProgressText) ProgressText->text = std::to_string(_currentCount) + "/" + std::to_string(_maxCount);
  clay::Tween::Scale(t, 1.2f, .2f).SetOwner(this).OnComplete([this] { SetProgress(kFillSeconds); });
  // The longer wait covers the whole chain: .2 to pop up, .8 to fill and 1.07 of flashing make
  // 2.07 seconds, within 2.2.
  return _currentCount > _oldCount ? kRaisedWait : kPlainWait;
}

void SettlementProgressControl::ShowStanding(const Data::Restaurant::RestaurantData& record,
                                             RestaurantLevel level) {
  _maxCount = std::max(1, RestaurantCommonData::OnGetMaxCount(level, Type));
  // Equal counts leave no part for today, so both images get the same fill.
  _oldCount = _currentCount =
      Type == SettlementProgressType::清洁 ? record.ClearningDataCount : record.CustomerCount;
  float fill = std::min(float(_oldCount) / _maxCount, 1.f);
  if (OldProgressImage) OldProgressImage->fillAmount = fill;
  if (ProgressImage) ProgressImage->fillAmount = fill;
  if (ProgressText) ProgressText->text = std::to_string(_oldCount) + "/" + std::to_string(_maxCount);
}

float SettlementProgressControl::SetProgress(float time) {
  float from = float(_oldCount) / _maxCount;
  if (ProgressImage) ProgressImage->fillAmount = from;
  // A bar exactly at its target still goes on: 5 of 5 plus 1 today tweens from 1 to 1, then
  // flashes. At 6 of 5 it stops here, with no flash.
  if (_oldCount >= _currentCount || from > 1) return 0;
  float to = std::min(float(_currentCount) / _maxCount, 1.f);
  clay::Tween::To<float>(
      this, [this] { return ProgressImage ? ProgressImage->fillAmount : 0.f; },
      [this](float f) {
        if (ProgressImage) ProgressImage->fillAmount = f;
      },
      to, time)
      .OnComplete([this] { StartCoroutine(Flash(), "Flash"); });
  return time;
}

clay::Routine SettlementProgressControl::Flash() {
  _isFlashing = true;
  co_await clay::Seconds(.08f);
  auto today = ProgressImage ? ProgressImage->sprite : nullptr;
  auto before = OldProgressImage ? OldProgressImage->sprite : nullptr;
  // Each round shows today's sprite, then the earlier bar's. The last round leaves the earlier one
  // in place, so today's part ends up looking like the rest.
  for (int i = 0; i < 3; ++i) {
    co_await clay::Seconds(.1f);
    if (ProgressImage) ProgressImage->sprite = today;
    co_await clay::Seconds(.05f);
    co_await clay::Seconds(.1f);
    if (ProgressImage) ProgressImage->sprite = before;
    co_await clay::Seconds(.08f);
  }
  _isFlashing = false;
}

void SettlementProgressControl::SetNormanHide() {
  // Turned edge-on while hidden, which gives SetNormalEndShow its 90 degree swing back to flat.
  GetObject().GetTransform().SetLocalEulerAngles({90, 0, 0});
  GetObject().SetActive(false);
}

void SettlementProgressControl::SetNormalEndShow() {
  clay::Transform& t = GetObject().GetTransform();
  t.SetLocalScale(glm::vec3(1));
  // The parent goes back first, since _oriPos is a local position measured under it.
  if (_oriParent) GetObject().SetParent(&_oriParent->GetObject(), false);
  t.SetLocalPosition(_oriPos);
  GetObject().SetActive(true);
  clay::Tween::LocalRotate(t, glm::vec3(0), .3f).SetEase(clay::Ease::OutBounce);
}

void SettlementProgressControl::SetProgressBreath(float delayTime) {
  clay::Transform& t = GetObject().GetTransform();
  clay::Tween::Scale(t, 1.1f, .35f).SetDelay(delayTime).SetLoops(-1, clay::LoopType::Yoyo);
}

void SettlementProgressControl::StoptProgressBreath() {
  clay::Transform& t = GetObject().GetTransform();
  // The breathing loops without end, so it has to be killed before the scale can settle at 1.
  clay::Tweens::Kill(&t);
  // The time shrinks with the scale left: .35 seconds from 1.1, about .32 from 1.
  clay::Tween::Scale(t, 1, t.LocalScale().x * .35f / 1.1f);
}

}  // namespace Pantrovia
