/*
 * Draws a cooker's uses as a number and a coloured bar, and animates the loss of one use.
 * InitLifeTime sets the maximum that later fills are measured against, so it comes before
 * OnDeduceLifeTime. The spent count changes at once, while the number and the pink part catch up
 * in a delayed call.
 */
#include "game/cook/kitchen/cooker_progress_control.h"

#include <algorithm>
#include <string>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"

namespace Pantrovia::Cook {
namespace {
// The destroy delay is longer than the scale tween, so the bar has shrunk fully before its object
// goes.
constexpr float kGrow = 0.2f, kReduceAfter = 0.3f, kReduce = 0.3f, kDestroyAfter = 0.3f;
}

// ShowOnWorld zeroes the scale and grows back to this one.
void CookerProgressControl::Awake() { _scale = GetTransform().LocalScale(); }

void CookerProgressControl::WriteCount(float count) {
  if (TimeCanUsedText) TimeCanUsedText->text = std::to_string(int(count));
}

const std::string& CookerProgressControl::ShownCount() const {
  static const std::string none;
  return TimeCanUsedText ? TimeCanUsedText->text : none;
}

void CookerProgressControl::ShowColour(float count, float fill) {
  // The colour follows the count, not the fraction: 3 uses of 3 is a full bar, yet red.
  bool few = count <= float(kFewUses);
  if (Image_Green) Image_Green->GetObject().SetActive(!few);
  if (Image_Red) Image_Red->GetObject().SetActive(few);
  if (clay::Image* shown = few ? Image_Red.Get() : Image_Green.Get())
    shown->fillAmount = std::clamp(fill, 0.f, 1.f);
}

void CookerProgressControl::InitLifeTime(int maxLifeTime, int currentLifeTime) {
  // At least 1, because the fills divide by it.
  _maxLifeTime = float(std::max(1, maxLifeTime));
  _currentLifeTime = float(currentLifeTime);
  WriteCount(_currentLifeTime);
  if (Image_Pink) Image_Pink->GetObject().SetActive(false);
  ShowColour(_currentLifeTime, _currentLifeTime / _maxLifeTime);
}

// With 4 of 5 left, the number stays 4 while the red bar shows 0.6 and the pink one 0.8; after the
// delay the number turns 3 and the pink shrinks to 0.6.
int CookerProgressControl::OnDeduceLifeTime() {
  float old = _currentLifeTime / _maxLifeTime;
  WriteCount(_currentLifeTime);
  _currentLifeTime -= 1;
  float now = std::max(_currentLifeTime, 0.f) / _maxLifeTime;
  ShowColour(_currentLifeTime, now);
  if (IsShowReduce && Image_Pink) {
    Image_Pink->fillAmount = std::clamp(old, 0.f, 1.f);
    Image_Pink->GetObject().SetActive(true);
  }
  // Copied for the delayed call and the return value, since the member may be refilled or changed
  // by then.
  int left = int(_currentLifeTime);
  clay::DelayedCall(this, kReduceAfter, [this, left, now] {
    WriteCount(float(left));
    if (IsShowReduce && Image_Pink)
      clay::Tween::Fill(*Image_Pink, std::clamp(now, 0.f, 1.f), kReduce).SetOwner(this);
    // A used-out bar starts full again for the next cooker, without being redrawn here.
    if (_currentLifeTime <= 0) _currentLifeTime = _maxLifeTime;
  });
  return left;
}

void CookerProgressControl::OnSetUsedOut() {
  _currentLifeTime = _maxLifeTime;
  WriteCount(_currentLifeTime);
  ShowColour(_currentLifeTime, 1);
}

void CookerProgressControl::ShowOnWorld(clay::Transform* lookAtPoint) {
  _lookAt = lookAtPoint;
  GetTransform().SetLocalScale(glm::vec3(0));
  clay::Tween::Scale(GetTransform(), _scale, kGrow).SetOwner(this);
}

void CookerProgressControl::LateUpdate() {
  if (!_lookAt) return;
  glm::vec3 at = GetTransform().Position(), eye = _lookAt->Position();
  // Keeping the bar's own x means it only tilts and never turns sideways: from (2,1,0) with the
  // point at (5,3,-4) it looks at (2,3,-4).
  glm::vec3 look{at.x, eye.y, eye.z};
  if (glm::length(look - at) > 1e-4f) GetTransform().LookAt(look);
}

void CookerProgressControl::ScaleDestroy() {
  clay::Tween::Scale(GetTransform(), glm::vec3(0), kGrow).SetOwner(this);
  clay::DelayedCall(this, kDestroyAfter, [this] { clay::Object::Destroy(&GetObject()); });
}

}  // namespace Pantrovia::Cook
