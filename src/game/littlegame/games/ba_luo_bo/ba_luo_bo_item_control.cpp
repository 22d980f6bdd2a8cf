/*
 * Takes one radish or bomb from growing in its hole to going back to its pool. SetShow stores the
 * callbacks and starts a coroutine that grows the item, opens it to input and withers it after
 * showTime. A pull or tap in that window stops the coroutine and takes over: a radish flies to the
 * basket, a bomb jumps and reports a fail. _isCanClick guards the two paths, so whichever closes
 * it first decides how the item ends.
 */
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_item_control.h"

#include <string>

#include "engine/flow/tween.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/effects/little_game_guid.h"
#include "game/littlegame/effects/shake_camera_control.h"
#include "game/littlegame/games/ba_luo_bo/ba_luo_bo_basket.h"
#include "game/littlegame/games/ba_luo_bo/qie_luo_bo_effect.h"

namespace Pantrovia::LittleGame::BaLuoBo {

namespace {
constexpr float kSinkBy = 0.35f, kSinkSeconds = 0.33f, kDissolveSeconds = 0.4f, kGone = 2;
constexpr float kBombSinkTo = -0.13f, kBombSinkSeconds = 0.4f;
constexpr float kBombJumpTo = 0.2f, kBombJumpSeconds = 0.1f, kBombHoleRelease = 1;
// The flight: over a point this far along, at this height, in this time; the radish grows to full size
// on the way.
constexpr float kArcShare = 0.41f, kArcHeight = 2, kFlightSeconds = 0.5f, kGrowDelay = 0.25f,
                kGrowSeconds = 0.25f;
constexpr float kBombShake = 4;
}  // namespace

// Gives the pull in pixels, positive in the player's own pulling direction. A drag from x 100 to x
// 160 is 60 for player 1 and -60 for player 2; any other code measures along y.
float BaLuoBoItemControl::PullOf(glm::vec2 start, glm::vec2 now, int playerCode) {
  glm::vec2 d = now - start;
  // The halves of the split screen are turned towards their players: left pulls right, right pulls left.
  if (playerCode == 1) return d.x;
  if (playerCode == 2) return -d.x;
  return d.y;
}

// With onItem false just the hole's animator gets the trigger, as when a bomb has blown up.
void BaLuoBoItemControl::Fire(const char* trigger, bool onItem) {
  if (onItem && Animator) Animator->SetTrigger(trigger);
  if (_holeAnima) _holeAnima->SetTrigger(trigger);
}

void BaLuoBoItemControl::SetShow(float showTime, clay::Transform* targetPoint, clay::Transform* InitTrans,
                                 clay::Animator* holeAnima,
                                 std::function<void(clay::Transform*)> showEndCallback,
                                 std::function<void()> successCallback,
                                 std::function<void(glm::vec3)> failCallback, bool isGuid,
                                 std::function<void()> startGuidCallback, int playerCode) {
  _targetPoint = targetPoint;
  _initTrans = InitTrans;
  _holeAnima = holeAnima;
  _showEndCallback = std::move(showEndCallback);
  _successCallback = std::move(successCallback);
  _failCallback = std::move(failCallback);
  _isGuid = isGuid;
  _startGuidCallback = std::move(startGuidCallback);
  _playerCode = playerCode;
  _isCanClick = false;
  // A pooled item can come back sunk or dissolved from its last use, so its place and material are
  // reset before it grows.
  if (Trans) Trans->SetLocalPosition(glm::vec3(0));
  ChangeMeshrenderMat(false, 0);
  // A routine left from an earlier show would otherwise wither and switch off the item in the
  // middle of this one.
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _currentRoutine =
      StartCoroutine(Type == BaLuoBoToolType::萝卜 ? ShowRadish(showTime) : ShowBomb(showTime), "Show");
}

void BaLuoBoItemControl::ChangeMeshrenderMat(bool isOld, float duraTime) {
  if (!SkinMeshRender) return;
  clay::render::Material& material = SkinMeshRender->GetMaterial();
  // The fresh look is set at once and ignores duraTime; the old look runs from -0.5 to 1 over it.
  if (!isOld) {
    material.SetFloat("_Transition", -0.5f);
    return;
  }
  clay::Ref<clay::MeshRenderer> renderer = SkinMeshRender;
  // Both lambdas outlive this call, so they share the value on the heap.
  auto value = std::make_shared<float>(-0.5f);
  clay::Tween::To<float>(
      this, [value] { return *value; },
      [renderer, value](float v) {
        *value = v;
        if (renderer) renderer->GetMaterial().SetFloat("_Transition", v);
      },
      1, duraTime);
}

clay::Routine BaLuoBoItemControl::ShowRadish(float showTime) {
  Fire("萝卜生长");
  co_await clay::Seconds(kRadishReady);
  _isCanClick = true;
  if (_isGuid) {
    // The tutorial radish waits for its pull.
    if (_startGuidCallback) _startGuidCallback();
    // The routine ends with input still open, so this radish does not wither by itself; a pull or
    // tap ends it.
    co_return;
  }
  co_await clay::Seconds(showTime);
  _isCanClick = false;
  if (LuoBoHideEffect) LuoBoHideEffect->SetActive(true);
  Fire("萝卜枯萎");
  ChangeMeshrenderMat(true, kDissolveSeconds);
  if (Trans) clay::Tween::LocalMoveY(*Trans, Trans->LocalPosition().y - kSinkBy, kSinkSeconds);
  co_await clay::Seconds(kDissolveSeconds);
  ChangeMeshrenderMat(false, 0);
  // The hole is given back 0.4 seconds into the withering, but the radish stays active for 2 more,
  // so its hide effect stays on and the pool does not hand it out yet.
  if (_showEndCallback) _showEndCallback(_initTrans.Get());
  co_await clay::Seconds(kGone);
  if (LuoBoHideEffect) LuoBoHideEffect->SetActive(false);
  GetObject().SetActive(false);
}

clay::Routine BaLuoBoItemControl::ShowBomb(float showTime) {
  Fire("炸弹生长");
  co_await clay::Seconds(kBombReady);
  _isCanClick = true;
  co_await clay::Seconds(showTime);
  _isCanClick = false;
  if (LuoBoHideEffect) LuoBoHideEffect->SetActive(true);
  Fire("炸弹枯萎");
  // The bomb sinks to a fixed height, where the radish sinks by an amount from where it stands.
  if (Trans) clay::Tween::LocalMoveY(*Trans, kBombSinkTo, kBombSinkSeconds);
  co_await clay::Seconds(kBombSinkSeconds);
  if (_showEndCallback) _showEndCallback(_initTrans.Get());
  if (LuoBoHideEffect) LuoBoHideEffect->SetActive(false);
  GetObject().SetActive(false);
}

void BaLuoBoItemControl::OnPointerDown(clay::PointerEventData& e) {
  if (_isCanClick) _starPos = e.position;
}

void BaLuoBoItemControl::OnDrag(clay::PointerEventData& e) {
  // The pull counts as soon as it passes the limit, without waiting for the release. SetSuccess
  // closes the input, so the release that follows does nothing.
  if (_isCanClick && PullOf(_starPos, e.position, _playerCode) > kPullPixels) SetSuccess();
}

void BaLuoBoItemControl::OnPointerUp(clay::PointerEventData& e) {
  // A tap pulls too; only a release back below the press does not.
  if (_isCanClick && PullOf(_starPos, e.position, _playerCode) >= 0) SetSuccess();
}

void BaLuoBoItemControl::SetSuccess() {
  if (_isGuid) LittleGameGuid::HideGuid(_playerCode);
  // Without this the withering would go on during the flight or jump, release the hole a second
  // time and switch the item off.
  if (_currentRoutine) StopCoroutine(_currentRoutine);
  _isCanClick = false;
  if (Type == BaLuoBoToolType::炸弹) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS12002);
    if (!Trans) return;
    clay::Tween::LocalMoveY(*Trans, kBombJumpTo, kBombJumpSeconds).SetOwner(this).OnComplete([this] {
      if (!Trans) return;
      // The position and the parent hole are read while the bomb is still in place; it is switched
      // off last, which frees it for the pool.
      if (_failCallback) _failCallback(Trans->Position());
      if (MainCamera) ShakeCameraControl::ShakeCamera(&MainCamera->GetTransform(), kBombShake);
      if (auto* boom = QieLuoBoEffect::Instance())
        if (clay::Object* hole = GetObject().Parent()) boom->ShowBoom(*hole);
      Fire("炸弹枯萎", false);
      // The hole's release outlives the bomb, which goes back to its pool now.
      if (auto* game = _initTrans ? _initTrans.Get() : nullptr) {
        clay::Ref<clay::Transform> hole(game);
        // Copied because a reused bomb's next SetShow can replace the stored callback before the
        // delay is over.
        auto release = _showEndCallback;
        clay::DelayedCall(&hole->GetObject(), kBombHoleRelease, [release, hole] {
          if (release && hole) release(hole.Get());
        });
      }
      GetObject().SetActive(false);
    });
    return;
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS12001);
  if (TakeOutEffect) TakeOutEffect->SetActive(true);
  FlyToBasket();
}

void BaLuoBoItemControl::FlyToBasket() {
  // Each call moves the basket on to its next point, so it is made once for a radish.
  clay::Transform* landing = Basket ? Basket->GetTargetPoint() : nullptr;
  Fire("拔出");
  if (!landing) {
    if (_successCallback) _successCallback();
    return;
  }
  float speed = Animator ? Animator->speed : 1;
  glm::vec3 p = GetTransform().Position(), l = landing->Position();
  // The middle point lies 41% of the way in x and z, at a world height of 2 whatever the two ends
  // are. From (0, 0, 0) to (10, 0, 4) it is (4.1, 2, 1.64).
  glm::vec3 middle{p.x + (l.x - p.x) * kArcShare, kArcHeight, p.z + (l.z - p.z) * kArcShare};
  // As a child of its landing point the radish can be found there by ResetBasket.
  GetObject().SetParent(&landing->GetObject(), true);
  // A delay of 0.25 and a growth of 0.25 seconds end together with the 0.5 second flight.
  clay::Tween::Scale(GetTransform(), 1, kGrowSeconds).SetDelay(kGrowDelay);
  clay::Ref<clay::Transform> point(landing);
  clay::Tween::Path(GetTransform(), {middle, l}, kFlightSeconds, clay::PathType::CatmullRom)
      .SetEase(clay::Ease::InOutQuad)
      .SetOwner(this)
      .OnComplete([this, point, speed] {
        if (TakeOutEffect) TakeOutEffect->SetActive(false);
        if (Basket) Basket->Sueecss();
        // A pulled radish keeps its hole taken until it lands.
        if (_showEndCallback) _showEndCallback(_initTrans.Get());
        if (_successCallback) _successCallback();
        bool staysInSight = point && point->GetObject().Name().find('5') == std::string::npos;
        // A radish that stays in sight is frozen and remains active, so its pool counts it as
        // taken. On the point with a 5 in its name it gets back the speed read before the flight
        // and goes inactive, ready for its next use.
        if (staysInSight) {
          if (Animator) Animator->speed = 0;
        } else {
          if (Animator) Animator->speed = speed;
          GetObject().SetActive(false);
        }
      });
}

}  // namespace Pantrovia::LittleGame::BaLuoBo
