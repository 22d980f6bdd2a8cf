#include "game/cook/kitchen/cooker_progress_control.h"

#include <algorithm>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"

namespace Pantrovia::Cook {
namespace {
constexpr float kGrow = 0.2f, kReduceAfter = 0.3f, kReduce = 0.3f, kDestroyAfter = 0.3f;
}

void CookerProgressControl::Awake() { _scale = GetTransform().LocalScale(); }

void CookerProgressControl::SetFill(clay::Transform* bar, float fraction) {
  if (!bar) return;
  glm::vec3 s = bar->LocalScale();
  bar->SetLocalScale({std::clamp(fraction, 0.f, 1.f), s.y, s.z});
}

void CookerProgressControl::Fill(float fraction) {
  bool few = _current <= kFewUses;
  if (GreenBar) GreenBar->GetObject().SetActive(!few);
  if (RedBar) RedBar->GetObject().SetActive(few);
  SetFill(few ? RedBar.Get() : GreenBar.Get(), fraction);
}

void CookerProgressControl::InitLifeTime(int maxLifeTime, int currentLifeTime) {
  _max = std::max(1, maxLifeTime);
  _current = currentLifeTime;
  if (PinkBar) PinkBar->GetObject().SetActive(false);
  Fill(float(_current) / float(_max));
}

int CookerProgressControl::OnDeduceLifeTime() {
  float old = float(_current) / float(_max);
  --_current;
  float now = float(std::max(_current, 0)) / float(_max);
  Fill(now);
  if (IsShowReduce && PinkBar) {
    SetFill(PinkBar.Get(), old);
    PinkBar->GetObject().SetActive(true);
  }
  clay::Ref<CookerProgressControl> self(this);
  clay::DelayedCall(this, kReduceAfter, [self, now] {
    if (!self->IsShowReduce || !self->PinkBar) return;
    clay::Tween::ScaleAxis(*self->PinkBar, 0, now, kReduce).SetOwner(self.Get());
  });
  return _current;
}

void CookerProgressControl::OnSetUsedOut() {
  _current = _max;
  Fill(1);
}

void CookerProgressControl::ShowOnWorld(clay::Transform* lookAtPoint) {
  _lookAt = lookAtPoint;
  GetTransform().SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(GetTransform(), _scale, kGrow).SetOwner(this);
}

void CookerProgressControl::LateUpdate() {
  if (!_lookAt) return;
  glm::vec3 at = GetTransform().Position(), eye = _lookAt->Position();
  glm::vec3 look{at.x, eye.y, eye.z};
  if (glm::length(look - at) > 1e-4f) GetTransform().LookAt(look);
}

void CookerProgressControl::ScaleDestroy() {
  clay::Tween::Scale(GetTransform(), glm::vec3(0), kGrow).SetOwner(this);
  clay::Ref<CookerProgressControl> self(this);
  clay::DelayedCall(this, kDestroyAfter, [self] { clay::Object::Destroy(&self->GetObject()); });
}

}  // namespace Pantrovia::Cook
