/*
 * Runs the rest night's countdown and decides which taps shorten it. A tap goes from the tap area
 * to the board, which tests what lies under the finger and then lets the time control take a
 * second off and bring up a floating minus item from the pool. The time control counts down each
 * frame and reports through the two callbacks given at the start, so it has to be initialised
 * before it counts at all.
 */
#include "game/progression/rest/ascend_star_board.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Ascend {

namespace {
constexpr int kUILayer = 5;
}

// The pool hands out used items, so position, angles, scale and colour are all put back before the
// tweens start. The anchored position is set after the local one, since both move the same
// transform and the later call wins.
void AscendStarCutTimeItem::OnEnable() {
  if (!Trans || !ShowText) return;
  Trans->SetLocalPosition(glm::vec3(0));
  Trans->SetLocalEulerAngles(glm::vec3(0));
  Trans->SetLocalScale(glm::vec3(1));
  Trans->SetAnchoredPosition(_oriPos);
  ShowText->color = _showColor;
  clay::Tween::Fade(*ShowText, _hideColor.w, kRiseSeconds);
  // The item rises from (100, 0) to (100, 100) in the same 0.8 seconds as the fade. Switching
  // itself off at the end is what makes it free for the next tap.
  _rise = clay::Tween::AnchorPosAxis(*Trans, 1, 100, kRiseSeconds).SetOwner(this).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

// ---- the countdown ----

void AscendStarTimeControl::InitTimeData(int target, int current, std::function<void(int)> count,
                                         std::function<void()> timeOut) {
  // The count starts inside this call: the first report goes out before it returns, and with a
  // current time of 0 the time-out runs here as well.
  _currentTargetTime = target;
  _currentTime = float(current);
  _timeCountCallback = std::move(count);
  _timeOutCallback = std::move(timeOut);
  _isCountTime = true;
  clay::LogInfo("休业时长 {} 剩余 {}", target, current);
  ShowFill();
  SetTimeText();
}

void AscendStarTimeControl::ShowFill() {
  // The ring shows the share still left: 45 of 60 seconds gives 0.75. A target of 0 gives an empty
  // ring instead of a division by zero.
  if (Progress) Progress->fillAmount = _currentTargetTime > 0 ? _currentTime / float(_currentTargetTime) : 0;
}

void AscendStarTimeControl::Update() {
  if (!_isCountTime) return;
  _currentTime = std::max(_currentTime - clay::Clock::DeltaTime(), 0.f);
  ShowFill();
  SetTimeText();
}

void AscendStarTimeControl::SetTimeText() {
  if (!_isCountTime) return;
  if (_currentTime <= 0) {
    _currentTime = 0;
    // Cleared before the callbacks run, so a call back into this control finds the count already
    // stopped.
    _isCountTime = false;
    if (_timeCountCallback) _timeCountCallback(0);
    // The time-out may change the scene: it runs last.
    if (_timeOutCallback) _timeOutCallback();
  }
  int whole = int(_currentTime);
  if (_timeCountCallback) _timeCountCallback(whole);
  if (text) text->text = std::to_string(whole);
}

// Negative input becomes 0, which ends the rest at once through SetTimeText. When no count is
// running, only the stored time and the ring change.
void AscendStarTimeControl::ForceTimeChange(int currentTime) {
  _currentTime = float(std::max(currentTime, 0));
  ShowFill();
  SetTimeText();
}

void AscendStarTimeControl::OnClickScreenCallback() {
  if (!_isCountTime) return;
  CollectingManager::SendEvent(EventCollectType::休业屏幕_点击);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001);
  // The time may dip below zero here: 0.4 becomes -0.6, and the next Update raises it to 0 and
  // ends the count.
  _currentTime -= 1;
  if (!PoolManager) return;
  clay::Object* parent = PoolItemParent ? &PoolItemParent->GetObject() : &GetObject();
  if (clay::Object* minus = PoolManager->GetPooledObject(kMinusPool, parent)) minus->SetActive(true);
}

// ---- the board ----

void AscendStarBoardControl::InitData(int target, int current, std::function<void(int)> count,
                                      std::function<void()> timeOut) {
  SetBoardShow();
  if (timeControl) timeControl->InitTimeData(target, current, std::move(count), std::move(timeOut));
}

void AscendStarBoardControl::SetBoardShow() {
  if (timeControl) timeControl->GetObject().SetActive(true);
  if (Board) Board->SetActive(true);
}

void AscendStarBoardControl::SetBoardHide() {
  if (timeControl) timeControl->GetObject().SetActive(false);
  if (Board) Board->SetActive(false);
}

bool AscendStarBoardControl::TapCounts(glm::vec2 screen) const {
  clay::Camera* cam = MainCamera ? MainCamera.Get() : clay::Camera::Main();
  if (cam) {
    auto ray = cam->ScreenPointToRay(screen);
    // The hits are checked through the whole depth of the scene, so a flyer or an ad refuses the
    // tap even when something else stands in front of it. Names match by substring.
    for (const auto& hit : clay::Physics::RaycastAll(clay::Ray{ray.origin, ray.direction})) {
      if (!hit.collider) continue;
      clay::Object& o = hit.collider->GetObject();
      if (o.Name().find("广告") != std::string::npos || o.Name().find("丢传单") != std::string::npos ||
          o.Layer() == kUILayer) {
        clay::LogInfo("点击 {}", o.Name());
        return false;
      }
    }
  }
  // The interface takes its own taps (the invitation, its buttons); the street's own things do not count.
  for (const auto& hit : clay::EventSystem::RaycastAll(screen))
    if (hit.object && (hit.object->GetTransform().IsRect() || hit.object->Layer() == kUILayer)) {
      clay::LogError("点击UI！");
      return false;
    }
  return true;
}

void AscendStarBoardControl::OnTap(glm::vec2 screen) {
  if (TapCounts(screen) && timeControl) timeControl->OnClickScreenCallback();
}

void AscendStarTapArea::OnPointerDown(clay::PointerEventData& e) {
  if (Board) Board->OnTap(e.position);
}

}  // namespace Pantrovia::Ascend
