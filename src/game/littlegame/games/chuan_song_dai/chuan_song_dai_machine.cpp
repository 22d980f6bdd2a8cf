/*
 * Scrolls the belt's texture with a tween that starts itself anew on each completion, and keeps
 * track of the item lying in the cutting zone. Trigger events set and clear that item, and a chop
 * takes it through Cut. The zone's red and green objects follow one flag, so a call that asks for
 * the colour already shown does nothing. In the tutorial the zone turns green late, once the item
 * has been halted in it.
 */
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_machine.h"

#include "engine/base/log.h"
#include "engine/flow/ease.h"
#include "engine/flow/owned_callback.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_item_control.h"
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_manager.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

namespace {
constexpr const char* kScroll = "_MainTex_ST";
}

// ---- the belt ----

void ChuanSongDaiMachine::Awake() {
  if (BeltRenderer) _beltMat = &BeltRenderer->GetMaterial(0);
}

// The scroll is the z part of the texture's scale-and-offset vector; x and y hold the scale, which
// SetOffset writes back unchanged.
float ChuanSongDaiMachine::Offset() const {
  if (!_beltMat || !BeltRenderer) return 0;
  return _beltMat->GetVector(kScroll, {1, 1, 0, 0}).z;
}

void ChuanSongDaiMachine::SetOffset(float x) {
  if (!_beltMat || !BeltRenderer) return;
  glm::vec4 st = _beltMat->GetVector(kScroll, {1, 1, 0, 0});
  _beltMat->SetVector(kScroll, {st.x, st.y, x, 0});
}

// Levels 0 to 3 index the list directly and any other value takes entry 4. A list too short for
// the index gives 0.
float ChuanSongDaiMachine::GetBeltMoveTime(ChuanSongDaiLevel level) const {
  int i = int(level);
  size_t at = size_t(i >= 0 && i < 4 ? i : 4);
  return at < BeltMoveTime.size() ? BeltMoveTime[at] : 0;
}

void ChuanSongDaiMachine::SetBeltMove(ChuanSongDaiLevel level) {
  _t.Kill();
  float start = Offset();
  if (start > 1) start -= 1;
  _t = clay::Tween::To<float>(
           this, [start] { return start; }, clay::Owned(this, [this](float x) { SetOffset(x); }),
           start + _maxOffset, GetBeltMoveTime(level))
           .SetEase(clay::Ease::Linear)
           .OnComplete(clay::Owned(this, [this, level] { SetBeltMove(level); }));
}

void ChuanSongDaiMachine::Pause() { _t.Pause(); }
void ChuanSongDaiMachine::Play() { _t.Play(); }
void ChuanSongDaiMachine::Stop() { _t.Kill(); }

void ChuanSongDaiMachine::OnTriggerEnter(clay::Collider&) {
  if (Animator) Animator->SetTrigger("掀起");
}

// ---- the cutting zone ----

namespace {
/// The riding item a collider belongs to.
ChuanSongDaiItemControl* ItemOf(clay::Collider& other) {
  // Walks up the parents, so a collider on a child of the item finds it too.
  for (clay::Object* o = &other.GetObject(); o; o = o->Parent())
    if (auto* item = o->GetComponent<ChuanSongDaiItemControl>()) return item;
  return nullptr;
}
}  // namespace

ChuanSongDaiItemControl* ChuanSongDaiTrigger::CurrentItem() const { return _currentItemControl.Get(); }

void ChuanSongDaiTrigger::Start() {
  // The flag must be true here, because ShowRedEffect returns early when it is false and would
  // leave both effects as the scene set them.
  IsCanSuccess = true;
  ShowRedEffect();
}

void ChuanSongDaiTrigger::OnTriggerEnter(clay::Collider& other) {
  if (!other.GetObject().CompareTag("Target")) return;
  ChuanSongDaiItemControl* item = ItemOf(other);
  if (!item) return;
  _currentItemControl = item;
  if (item->IsBomb()) return ShowRedEffect();
  if (!ChuanSongDaiManager || ChuanSongDaiManager->IsEnter) return ShowGreenEffect();
  // The tutorial's item waits in the zone for the child's chop.
  clay::Ref<ChuanSongDaiItemControl> waiting(item);
  // By the time the delay ends the item may be gone, cut or replaced by another; then the tutorial
  // does not halt.
  clay::DelayedCall(this, kGuideStop, clay::Owned(this, [this, waiting] {
                      if (!waiting || _currentItemControl.Get() != waiting.Get()) return;
                      if (ChuanSongDaiManager) ChuanSongDaiManager->StarGuid();
                      waiting->Pause();
                      ShowGreenEffect();
                    }));
}

void ChuanSongDaiTrigger::OnTriggerExit(clay::Collider& other) {
  if (!_currentItemControl || _currentItemControl->GetObject().Name() != other.GetObject().Name()) return;
  ShowRedEffect();
  _currentItemControl = nullptr;
}

CutType ChuanSongDaiTrigger::Cut() {
  // A chop at an empty zone leaves the colours alone. After a hit the item is dropped, so a second
  // chop at once bounces.
  if (!_currentItemControl) return CutType::反弹;
  CutType result = _currentItemControl->Cut();
  _currentItemControl = nullptr;
  ShowRedEffect();
  return result;
}

void ChuanSongDaiTrigger::ShowRedEffect() {
  if (!IsCanSuccess) return;
  IsCanSuccess = false;
  if (GreenEffect) GreenEffect->SetActive(false);
  if (RedEffect) RedEffect->SetActive(true);
}

void ChuanSongDaiTrigger::ShowGreenEffect() {
  if (IsCanSuccess) return;
  IsCanSuccess = true;
  if (GreenEffect) GreenEffect->SetActive(true);
  if (RedEffect) RedEffect->SetActive(false);
}

}  // namespace Pantrovia::LittleGame::ChuanSongDai
