/*
 * Moves one pooled item through its stay in a hole: InitData ties it to the hole, SetShow or
 * SetShowInGuid brings it up, and a timed sink or a tap ends it. Two things are shared with the
 * hole: the click control's `Item`, which routes taps here, and the hold, which the manager gets
 * back through `_showEndCallback`. Motion runs on tweens of MoveTrans and on the timer `_t`, so a
 * change of course stops both before starting anew. InitData has to come first, as the show
 * methods use the hole, times and callbacks it stores.
 */
#include "game/littlegame/games/huo_guo/huo_guo_item_control.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/transform.h"
#include "game/littlegame/effects/little_game_flow_effect_controller.h"
#include "game/littlegame/games/huo_guo/huo_guo_click_control.h"
#include "game/littlegame/games/huo_guo/huo_guo_manager.h"

namespace Pantrovia::LittleGame::HuoGuo {

namespace {
constexpr const char* kJump = "跳";
// The flight's middle point stands this high over the table.
constexpr float kFlightTop = 0.8f;
// Player two's half of the scene stands this far along negative x.
constexpr float kSecondCopyX = -10;
void ResetPlacement(clay::Transform& t) {
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
}
}  // namespace

HuoGuoClickControl* HuoGuoItemControl::ClickOf(clay::Transform* hole) const {
  return hole ? hole->GetObject().GetComponent<HuoGuoClickControl>() : nullptr;
}

bool HuoGuoItemControl::CanBeTapped() const {
  return !_isClick && _clickControl && _clickControl->IsCanClick && _clickControl->Item.Get() == this;
}

// The caller has already taken the hole in the manager's list; `_holdsInit` records that it must
// be given back. The item registers with the hole before any move, so a plain slice can be tapped
// while it is still rising. The landing hole and the tapped flag of a former use are cleared,
// since the item comes from a pool.
void HuoGuoItemControl::InitData(float moveTime, float showTime, clay::Transform& initTrans,
                                 std::function<void()> moveEndCallback,
                                 std::function<void(clay::Transform*)> showEndCallback,
                                 std::function<void(bool)> successCallback, bool isGuid,
                                 std::function<void()> startGuidCallback, int playerCode) {
  _moveTime = moveTime;
  _showTime = showTime;
  _initTrans = clay::Ref<clay::Transform>(&initTrans);
  _targetTrans = {};
  _holdsInit = true;
  _holdsTarget = false;
  _moveEndCallback = std::move(moveEndCallback);
  _showEndCallback = std::move(showEndCallback);
  _successCallback = std::move(successCallback);
  _isGuid = isGuid;
  _startGuidCallback = std::move(startGuidCallback);
  _playerCode = playerCode;
  _clickControl = clay::Ref<HuoGuoClickControl>(ClickOf(&initTrans));
  if (_clickControl) _clickControl->Item = clay::Ref<HuoGuoItemControl>(this);
  // The ripple stays with the hole while the item bobs in it.
  if (ShowEffect) ShowEffect->SetParent(&initTrans.GetObject(), false);
  _isClick = false;
}

// A sink still waiting in SinkAfter is a tween targeted at MoveTrans, so the first kill catches it
// too; `_t` holds a landing or a bone's wait and needs its own.
void HuoGuoItemControl::KillMoves() {
  if (MoveTrans) clay::Tweens::Kill(MoveTrans.Get());
  _t.Kill();
}

void HuoGuoItemControl::Rise(float height, float seconds, std::function<void()> then) {
  if (!MoveTrans) return;
  float to = MoveTrans->LocalPosition().y + height;
  clay::Tween::LocalMoveY(*MoveTrans, to, seconds).SetOwner(this).OnComplete(clay::Owned(this, [this, then] {
    if (FlowEffectController) FlowEffectController->StartFlow();
    if (then) then();
  }));
}

void HuoGuoItemControl::SinkAfter(float delay, float height, float seconds, clay::Transform* hole) {
  if (!MoveTrans) return;
  clay::Ref<clay::Transform> ref(hole);
  // The end height is worked out when the wait is over, not when the sink is scheduled. SetShow
  // schedules it right after starting the rise: from 0 the item climbs to 0.1, and 0.1 - 0.1 then
  // brings it back to 0. Read at scheduling, the height would be 0 and the item would end at -0.1.
  auto sink = [this, height, seconds, ref] {
    if (!MoveTrans) return;
    if (FlowEffectController) FlowEffectController->StopFlow();
    float to = MoveTrans->LocalPosition().y - height;
    clay::Tween::LocalMoveY(*MoveTrans, to, seconds).SetOwner(this).OnComplete(clay::Owned(this, [this, ref] {
      Finish(ref.Get());
    }));
  };
  // Kept as a tween of the body, so that whatever stops the body's moves stops the sink too.
  clay::Tween::To<float>(
      this, [] { return 0.f; }, [](float) {}, 1.f, delay)
      .SetTarget(MoveTrans.Get())
      .OnComplete(sink);
}

void HuoGuoItemControl::EffectsHome() {
  for (auto& effect : {ShowEffect, FallDownEffect})
    if (effect) {
      effect->SetParent(&GetObject(), false);
      ResetPlacement(effect->GetTransform());
      effect->SetActive(false);
    }
  if (FlyEffect) FlyEffect->SetActive(false);
}

// May be called again for the same hole: the flag drops before the callback, so the manager hears
// of each hold once. A hole that is neither the start nor the landing one is ignored.
void HuoGuoItemControl::Release(clay::Transform* hole) {
  if (!hole) return;
  bool* holds = hole == _initTrans.Get() ? &_holdsInit : hole == _targetTrans.Get() ? &_holdsTarget : nullptr;
  if (!holds || !*holds) return;
  *holds = false;
  if (_showEndCallback) _showEndCallback(hole);
}

void HuoGuoItemControl::Finish(clay::Transform* hole) {
  EffectsHome();
  if (Anima) Anima->SetEnabled(true);
  if (auto* click = ClickOf(hole); click && click->Item.Get() == this) click->Item = {};
  if (FlowEffectController) FlowEffectController->StopFlow();
  Release(hole);
  // Last, so that an OnDisable brought on by this finds the hold already given up and does nothing
  // more.
  if (MoveTrans) MoveTrans->GetObject().SetActive(false);
}

// Both kinds of jump end here. The item registers with the hole it came down on, which after a hop
// is not the one InitData stored, and sinks after the show time by the height the jump raised it.
// Speed 0 freezes the animator's pose until a later jump sets it back to 1.
void HuoGuoItemControl::Land(clay::Transform* hole, float height) {
  if (FallDownEffect && hole) {
    FallDownEffect->SetParent(&hole->GetObject(), false);
    ResetPlacement(FallDownEffect->GetTransform());
    FallDownEffect->SetActive(true);
  }
  if (FlyEffect) FlyEffect->SetActive(false);
  if (Anima) Anima->speed = 0;
  _clickControl = clay::Ref<HuoGuoClickControl>(ClickOf(hole));
  if (_clickControl) _clickControl->Item = clay::Ref<HuoGuoItemControl>(this);
  _isClick = false;
  if (FlowEffectController) FlowEffectController->StartFlow();
  SinkAfter(_showTime, height, _moveTime, hole);
}

void HuoGuoItemControl::SetShow(HuoGuoToolInitType initType, clay::Transform* targetTrans) {
  _initType = Type == HuoGuoToolType::骨头 ? HuoGuoToolInitType::普通 : initType;
  if (_initType == HuoGuoToolInitType::换洞飞 && !targetTrans) _initType = HuoGuoToolInitType::普通;
  if (ShowEffect) ShowEffect->SetActive(true);
  clay::Ref<clay::Transform> start = _initTrans;
  switch (_initType) {
    case HuoGuoToolInitType::普通:
      if (TempTrans) ResetPlacement(*TempTrans);
      if (Anima) Anima->SetEnabled(false);
      Rise(kRise, _moveTime, {});
      // The wait covers the rise too: with a rise of 0.3 s and a stay of 2 s, the sink starts at
      // 2.3 s and ends at 2.6 s.
      SinkAfter(_moveTime + _showTime, kRise, _moveTime, start.Get());
      break;
    case HuoGuoToolInitType::原地飞:
      // In the air it cannot be caught.
      if (_clickControl) _clickControl->Item = {};
      if (Anima) Anima->speed = 1, Anima->SetTrigger(kJump);
      if (FlyEffect) FlyEffect->SetActive(true);
      if (MoveTrans)
        clay::Tween::LocalMoveY(*MoveTrans, MoveTrans->LocalPosition().y + kJumpRise, _moveTime)
            .SetOwner(this);
      _t = clay::DelayedCall(this, WaitAnimaTime, [this, start] { Land(start.Get(), kJumpRise); });
      break;
    case HuoGuoToolInitType::换洞飞: {
      _targetTrans = clay::Ref<clay::Transform>(targetTrans);
      _holdsTarget = true;
      if (_clickControl) _clickControl->Item = {};
      // The start hole is free as soon as the slice leaves it.
      Release(start.Get());
      // The world position is kept, so the hop starts where the slice is; the move below ends 0.13
      // above the landing hole's own origin.
      if (MoveTrans) MoveTrans->GetObject().SetParent(&targetTrans->GetObject(), true);
      if (FlyEffect) FlyEffect->SetActive(true);
      if (Anima) Anima->speed = 1, Anima->SetTrigger(kJump);
      if (MoveTrans)
        clay::Tween::LocalMove(*MoveTrans, glm::vec3(0, kJumpRise, 0), kHopSeconds).SetOwner(this);
      clay::Ref<clay::Transform> landing = _targetTrans;
      _t = clay::DelayedCall(this, WaitAnimaTime, [this, landing] { Land(landing.Get(), kJumpRise); });
      break;
    }
  }
}

void HuoGuoItemControl::SetShowInGuid() {
  // The hole stays shut until the rise is over, and no sink is scheduled, so the slice waits
  // however long the player takes.
  if (_clickControl) _clickControl->IsCanClick = false;
  if (ShowEffect) ShowEffect->SetActive(true);
  if (TempTrans) ResetPlacement(*TempTrans);
  if (Anima) Anima->SetEnabled(false);
  Rise(kRise, _moveTime, clay::Owned(this, [this] {
         if (_clickControl) _clickControl->IsCanClick = true;
         if (_startGuidCallback) _startGuidCallback();
       }));
}

void HuoGuoItemControl::ClickCallback() {
  if (_isClick) return;
  _isClick = true;
  if (ShowEffect) ShowEffect->SetActive(false);
  _t.Kill();
  if (FallDownEffect) {
    FallDownEffect->SetActive(false);
    FallDownEffect->SetParent(&GetObject(), false);
  }
  if (FlyEffect) FlyEffect->SetActive(false);
  if (Type == HuoGuoToolType::培根) return SetMove();
  if (_successCallback) _successCallback(false);
  if (FlowEffectController) FlowEffectController->StopFlow();
  KillMoves();
  if (Anima) Anima->SetEnabled(true), Anima->speed = 1, Anima->SetTrigger(kJump);
  _t = clay::DelayedCall(this, kBoneWait, [this] {
    if (!MoveTrans) return;
    float to = MoveTrans->LocalPosition().y - kRise;
    clay::Tween::LocalMoveY(*MoveTrans, to, kBoneSink).SetOwner(this).OnComplete([this] {
      if (_clickControl) {
        _clickControl->Item = {};
        _clickControl->IsCanClick = true;
      }
      _isClick = false;
      EffectsHome();
      // The bone's hole is its start hole (a bone never jumps to another).
      Release(_initTrans.Get());
      if (MoveTrans) MoveTrans->GetObject().SetActive(false);
    });
  });
}

void HuoGuoItemControl::SetMove() {
  // Asked for first, because asking already uses the slot up in the manager; without one the slice
  // goes unscored.
  clay::Transform* slot = Manager ? Manager->GetTargetPoint() : nullptr;
  if (!slot || !MoveTrans) {
    // Every plate is full: the slice sinks back instead of hanging in the air.
    KillMoves();
    // After a hop the start hole is already given back, so the landing hole is the one to clear
    // and release.
    clay::Transform* hole = _holdsTarget ? _targetTrans.Get() : _initTrans.Get();
    SinkAfter(0, kRise, _moveTime, hole);
    return;
  }
  if (Anima) Anima->SetEnabled(false);
  if (_successCallback) _successCallback(true);
  if (FlowEffectController) FlowEffectController->StopFlow();
  // Has to come before the flight's tweens, which share MoveTrans as their target and would be
  // killed with the rest.
  KillMoves();
  glm::vec3 p = MoveTrans->Position(), l = slot->Position();
  glm::vec3 mid((p.x + l.x) * 0.7f, kFlightTop, (p.z + l.z) * 0.35f);
  // Player two's x is shifted to player one's range, weighted, then shifted back. Player one's
  // slice at x 1 and slot at 3 give (1 + 3) * 0.7 = 2.8; the same places at -9 and -7 give (-16 +
  // 20) * 0.7 - 10 = -7.2, the same arc 10 further along.
  if (_playerCode == 2) mid.x = (p.x + l.x - 2 * kSecondCopyX) * 0.7f + kSecondCopyX;
  MoveTrans->GetObject().SetParent(&slot->GetObject(), true);
  if (TempTrans) {
    clay::Tween::LocalMove(*TempTrans, glm::vec3(0), kFlightSeconds).SetOwner(this);
    clay::Tween::Rotate(*TempTrans, glm::vec3(0), kFlightSeconds).SetOwner(this);
  }
  clay::Tween::LocalRotate(*MoveTrans, glm::vec3(0), kFlightSeconds).SetOwner(this);
  clay::Tween::Scale(*MoveTrans, glm::vec3(1), kFlightSeconds).SetOwner(this);
  clay::Tween::Path(*MoveTrans, {p, mid, l}, kFlightSeconds, clay::PathType::CatmullRom)
      .SetOwner(this)
      .OnComplete(clay::Owned(this, [this] {
        // The hole was held all through the flight, so no newer item has been given it and the
        // entry can be cleared without a check.
        if (_clickControl) {
          _clickControl->Item = {};
          _clickControl->IsCanClick = true;
        }
        if (_moveEndCallback) _moveEndCallback();
        clay::LogError("{}", boost::describe::enum_to_string(Type, "?"));
        Release(_initTrans.Get());
        Release(_targetTrans.Get());
      }));
}

void HuoGuoItemControl::OnDisable() {
  // An item put away while it still holds a hole lets it go.
  Release(_initTrans.Get());
  Release(_targetTrans.Get());
}

}  // namespace Pantrovia::LittleGame::HuoGuo
