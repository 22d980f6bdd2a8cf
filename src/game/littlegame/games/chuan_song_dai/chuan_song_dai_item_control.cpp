/*
 * Carries an item along the belt and plays out what a chop does to it. SetMove starts a linear
 * ride along z that ends in ReachEnd, where the item sinks and is switched off. Cut answers at
 * once, while the bang or the hop, swell and split follow on short delays as the ride goes on.
 * Switching the object off is what resets it: OnDisable undoes the cut, so the same object can
 * ride again after another SetMove.
 */
#include "game/littlegame/games/chuan_song_dai/chuan_song_dai_item_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/ease.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/littlegame/effects/shake_camera_control.h"
#include "ui/meshsplit/shatter_tool.h"

namespace Pantrovia::LittleGame::ChuanSongDai {

namespace Fx = AudioKeys::Effect;

// ---- a piece ----

void ChuanSongDaiPart::Start() {
  // The rest pose is read once, here. Until then _hasRest keeps OnDisable from moving the piece to
  // the zero defaults.
  clay::Transform& t = Trans ? *Trans : GetTransform();
  _oriLocalPos = t.LocalPosition();
  _oriLocalAngle = t.LocalEulerAngles();
  _hasRest = true;
}

void ChuanSongDaiPart::SetFall() {
  if (Collider) Collider->SetEnabled(false);
  if (Rigidbody) {
    Rigidbody->useGravity = false;
    Rigidbody->isKinematic = true;
  }
}

// The body must stop being kinematic before the push, since a kinematic body ignores forces. With
// Stength 1, piece 0 gets -0.8 * 1 * 2 = -1.6 along z and any other piece +1.6.
void ChuanSongDaiPart::Apart(int i) {
  if (Collider) Collider->SetEnabled(true);
  if (!Rigidbody) return;
  Rigidbody->useGravity = true;
  Rigidbody->isKinematic = false;
  Rigidbody->AddForce(glm::vec3(0, 0, Push(i)), clay::ForceMode::Impulse);
}

void ChuanSongDaiPart::OnDisable() {
  SetFall();
  if (!_hasRest) return;
  clay::Transform& t = Trans ? *Trans : GetTransform();
  t.SetLocalPosition(_oriLocalPos);
  t.SetLocalEulerAngles(_oriLocalAngle);
}

// ---- the item ----

bool ChuanSongDaiItemControl::IsBomb() const { return GetObject().Name().find("炸弹") != std::string::npos; }

void ChuanSongDaiItemControl::SetMove(glm::vec3 targetPos, float moveTime,
                                      std::function<void(bool)> cutCallback,
                                      std::function<void(ChuanSongDaiItemControl*)> removeCallback,
                                      clay::Camera* playerCamera) {
  // IsBomb looks for 炸弹 in the object's name, and OnDisable asks it again before stopping this
  // loop, so the name must not change during a ride.
  if (IsBomb()) AudioPlayManager::PlayLoopEffectSound(Fx::CTXS05009);
  _cutCallback = std::move(cutCallback);
  _removeCallback = std::move(removeCallback);
  _playerCamera = playerCamera;
  _isCut = false;
  _currentMoveT.Kill();
  clay::Transform& t = GetTransform();
  _oriPos = t.Position();
  // The target's height is replaced by the item's own.
  _targetPos = {targetPos.x, _oriPos.y, targetPos.z};
  _currentMoveT = clay::Tween::MoveZ(t, _targetPos.z, moveTime).SetEase(clay::Ease::Linear).SetOwner(this);
  _currentMoveT.OnComplete(clay::Owned(this, [this] { ReachEnd(); }));
}

float ChuanSongDaiItemControl::Progress() const {
  float whole = std::abs(_targetPos.z - _oriPos.z);
  // A ride of no length, as before the first SetMove, counts as finished and avoids a division by
  // zero. Otherwise a ride from z 0 to 10 gives 0.4 at z 4.
  if (whole < 1e-5f) return 1;
  return std::clamp(std::abs(GetTransform().Position().z - _oriPos.z) / whole, 0.f, 1.f);
}

// Keeps _oriPos and _targetPos, so Progress still measures from the first start. On a straight
// ride from z 0 to 10, an item at z 2 with a moveTime of 5 has a share of 0.8 left and takes 4 s
// more.
void ChuanSongDaiItemControl::OnChangeItemMoveSpeed(float moveTime) {
  if (!GetObject().ActiveInHierarchy()) return;
  _currentMoveT.Kill();
  clay::Transform& t = GetTransform();
  float whole = glm::distance(_oriPos, _targetPos);
  float left = glm::distance(t.Position(), glm::vec3(t.Position().x, _targetPos.y, _targetPos.z));
  float share = whole > 1e-5f ? left / whole : 0;
  _currentMoveT =
      clay::Tween::MoveZ(t, _targetPos.z, share * moveTime).SetEase(clay::Ease::Linear).SetOwner(this);
  _currentMoveT.OnComplete(clay::Owned(this, [this] { ReachEnd(); }));
}

void ChuanSongDaiItemControl::Pause() { _currentMoveT.Pause(); }

CutType ChuanSongDaiItemControl::Cut() {
  // Sets a paused item moving again; without it the tutorial's item would stay in the zone after
  // its cut.
  _currentMoveT.Play();
  if (Collirder) Collirder->SetEnabled(false);
  if (IsBomb()) {
    // The stun is returned now, but _cutCallback(false) comes 0.15 s later. Switching the object
    // off stays last, because it runs OnDisable, which resets the bomb.
    clay::DelayedCall(this, kBangAfter, clay::Owned(this, [this] {
                        AudioPlayManager::PlayEffectSound(Fx::CTXS05007);
                        if (_cutCallback) _cutCallback(false);
                        if (_playerCamera)
                          ShakeCameraControl::ShakeCamera(&_playerCamera->GetTransform(), kShake);
                        GetObject().SetActive(false);
                      }));
    return CutType::眩晕;
  }
  // True at once, whereas _cutCallback(true) follows after the delay and the hop, about 0.04 +
  // 0.05 = 0.09 s later, and not at all if the item is switched off before then.
  _isCut = true;
  if (Effect) {
    Effect->SetActive(true);
    AudioPlayManager::PlayEffectSound(clay::Random::Range(0, 2) == 0 ? Fx::CTXS05005 : Fx::CTXS05006);
  } else {
    clay::LogError("{}特效缺失", GetObject().Name());
  }
  // An item gone back to its pool before its cut plays out stays whole.
  clay::DelayedCall(
      this, kHopAfter, clay::Owned(this, [this] {
        if (!GetObject().ActiveInHierarchy()) return;
        clay::Transform& t = GetTransform();
        clay::Tween::LocalMoveY(t, t.LocalPosition().y + kHop, kHopSeconds).SetOwner(this);
        clay::Tween::Scale(t, kSwell, kHopSeconds).SetOwner(this).OnComplete(clay::Owned(this, [this] {
          if (!GetObject().ActiveInHierarchy()) return;
          if (_cutCallback) _cutCallback(true);
          clay::Transform& back = GetTransform();
          // The way back ends at local y 0 and scale 1, not at the values held before the hop, so
          // items have to ride at those values under their parent.
          clay::Tween::LocalMoveY(back, 0, kBack).SetOwner(this);
          clay::Tween::Scale(back, 1, kBack).SetOwner(this);
          FallApart();
        }));
      }));
  return CutType::切;
}

void ChuanSongDaiItemControl::FallApart() {
  ChuanSongDaiParts.clear();
  if (Whole && Body) {
    // The pieces are the item's own: a copy of its look where the look stands, which the mesh cut takes
    // apart across the belt.
    clay::Transform& look = Body->GetTransform();
    clay::Object* holder = clay::Object::Instantiate(*Whole, &GetObject());
    holder->SetName("Pieces");
    // Body's local pose is copied as it stands, which matches its place only if Body hangs
    // directly under the item, as the holder does.
    holder->GetTransform().SetLocalPosition(look.LocalPosition());
    holder->GetTransform().SetLocalEulerAngles(look.LocalEulerAngles());
    holder->GetTransform().SetLocalScale(look.LocalScale());
    holder->SetActive(true);
    _pieces = holder;
    clay::Object* whole = holder->ChildCount() ? &holder->Child(0) : nullptr;
    if (auto* tool = whole ? whole->GetComponent<ShatterTool>() : nullptr) {
      Body->SetActive(false);
      // The plane's normal points back along the belt, so the first piece is the one towards -z.
      tool->Split({ShatterTool::PlaneThrough(GetTransform().Position(), glm::vec3(0, 0, -1))});
      for (size_t i = 0; i < holder->ChildCount(); ++i) {
        // The whole copy stays among them until the frame's end, when the cut destroys it.
        clay::Object& piece = holder->Child(i);
        if (&piece == whole || piece.DestroyPending()) continue;
        // The place in this list, not the child index, decides the push: with the whole copy as
        // child 0 and pieces as children 1 and 2, the pieces become 0 and 1 and part towards -z
        // and +z.
        if (auto* part = piece.GetComponent<ChuanSongDaiPart>()) ChuanSongDaiParts.emplace_back(part);
      }
    }
  }
  for (size_t i = 0; i < ChuanSongDaiParts.size(); ++i)
    if (ChuanSongDaiParts[i]) ChuanSongDaiParts[i]->Apart(int(i));
}

void ChuanSongDaiItemControl::ReachEnd() {
  // The owner hears of the arrival before the sinking, so the item is still active for another 0.4
  // s after this call.
  if (_removeCallback) _removeCallback(this);
  // The pieces go kinematic so that they sink with their parent instead of falling by themselves.
  if (!IsBomb())
    for (auto& part : ChuanSongDaiParts)
      if (part) part->SetFall();
  clay::Transform& t = GetTransform();
  clay::Tween::MoveY(t, t.Position().y - kSink, kSinkSeconds)
      .SetOwner(this)
      .OnComplete(clay::Owned(this, [this] { GetObject().SetActive(false); }));
}

void ChuanSongDaiItemControl::OnDisable() {
  _currentMoveT.Kill();
  // Ends the hop, swell and sink tweens as well, which would otherwise go on moving a pooled item.
  clay::Tweens::Kill(&GetTransform());
  if (Effect)
    Effect->SetActive(false);
  else
    clay::LogError("{}特效缺失", GetObject().Name());
  if (IsBomb()) AudioPlayManager::StopLoopEffectSound(Fx::CTXS05009);
  if (Collirder) Collirder->SetEnabled(true);
  // Back to its pool whole: the pieces go, the look comes back.
  if (_pieces) clay::Object::Destroy(_pieces.Get());
  _pieces = nullptr;
  ChuanSongDaiParts.clear();
  if (Body) Body->SetActive(true);
  _isCut = false;
}

}  // namespace Pantrovia::LittleGame::ChuanSongDai
