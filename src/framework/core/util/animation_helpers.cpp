/*
 * Runs three animation helpers on engine callbacks. The lock stores a pose and writes it back in
 * Update and LateUpdate. The particle effect is started and stopped by its caller, while its
 * Update waits for the last particle before switching the object off. The state behaviour forwards
 * animator events to callback slots.
 */
#include "framework/core/util/animation_helpers.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Tovaro::Orn {

void AnimationLock::Start() {
  // Both values are taken whatever the flags say, because a flag set directly on its field
  // captures no pose.
  _rotation = GetTransform().Rotation();
  _position = GetTransform().Position();
}

void AnimationLock::SetLockPosition(bool lock) {
  // Only the step from unlocked to locked captures the pose; locking again keeps the one already
  // held.
  if (lock && !_lockPosition) _position = GetTransform().Position();
  _lockPosition = lock;
}

void AnimationLock::SetLockRotation(bool lock) {
  if (lock && !_lockRotation) _rotation = GetTransform().Rotation();
  _lockRotation = lock;
}

void AnimationLock::Apply() {
  if (_lockRotation) GetTransform().SetRotation(_rotation);
  if (_lockPosition) GetTransform().SetPosition(_position);
}

void SmartParticleFx::Awake() { _par = GetComponent<clay::ParticleSystem>(); }

void SmartParticleFx::Play() {
  GetObject().SetActive(true);
  for (auto* p : GetObject().GetComponentsInChildren<clay::ParticleSystem>(true)) p->Play();
}

void SmartParticleFx::Hide() {
  if (!_par || !_par->IsPlaying()) return;
  // Living particles fade out on their own; the object goes once they are gone.
  for (auto* p : GetObject().GetComponentsInChildren<clay::ParticleSystem>(true)) p->Stop(false);
  _isHiding = true;
}

bool SmartParticleFx::AnyAlive() const {
  for (auto* p : GetObject().GetComponentsInChildren<clay::ParticleSystem>(true))
    if (p->IsAlive()) return true;
  return false;
}

void SmartParticleFx::Update() {
  if ((_isHiding || AutoHide) && !AnyAlive()) {
    // Cleared before the object goes inactive, so that a later Play does not begin with an old
    // Hide still pending.
    _isHiding = false;
    GetObject().SetActive(false);
  }
}

void AnimationStateMachine::OnStateEnter(clay::Animator&, const clay::AnimatorStateInfo& s, int) {
  EnterStateCallback(s.fullPathHash);
}
void AnimationStateMachine::OnStateUpdate(clay::Animator&, const clay::AnimatorStateInfo& s, int) {
  PlayingStateCallback(s);
}
void AnimationStateMachine::OnStateExit(clay::Animator&, const clay::AnimatorStateInfo& s, int) {
  ExitStateCallback(s.fullPathHash);
}
// Sub-machine hashes go through the same slots as state hashes.
void AnimationStateMachine::OnStateMachineEnter(clay::Animator&, int pathHash) {
  EnterStateCallback(pathHash);
}
void AnimationStateMachine::OnStateMachineExit(clay::Animator&, int pathHash) { ExitStateCallback(pathHash); }

}  // namespace Tovaro::Orn
