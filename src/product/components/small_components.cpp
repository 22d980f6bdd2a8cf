/*
 * Holds a timer that switches its object off and a one-time inward shift for elements on screens
 * wider than 2:1.
 */
#include "product/components/small_components.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia {
namespace {

constexpr float kWideAspect = 2.0f;
// The single-precision 2.2 - 2 of the interpolated form.
constexpr float kLerpSpan = 0.20000005f;

}  // namespace

void AutoHide::Update() {
  timer += clay::Clock::DeltaTime();
  if (timer > delayTime) {
    timer = 0;
    GetObject().SetActive(false);
  }
}

float IPhoneXUIX::WideScreenShift(float aspect, bool isRight, float moveX, bool isLerp) {
  if (aspect <= kWideAspect) return 0;
  // With isLerp and moveX 80, aspect 2.1 is halfway and gives about 40; from 2.2 on the clamp
  // holds 80.
  float shift = isLerp ? moveX * std::clamp((aspect - kWideAspect) / kLerpSpan, 0.0f, 1.0f) : moveX;
  return isRight ? -shift : shift;
}

void IPhoneXUIX::Awake() {
  auto* rect = GetObject().GetComponent<clay::RectTransform>();
  if (!rect || clay::Screen::Height() <= 0) return;
  float aspect = float(clay::Screen::Width()) / float(clay::Screen::Height());
  float shift = WideScreenShift(aspect, isRight, kMove, false);
  if (shift == 0) return;
  glm::vec2 at = rect->AnchoredPosition();
  clay::LogInfo("适配IphoneX {} x {} aspect {}", GetObject().Name(), at.x, aspect);
  // The shift adds to the current position, so a second run would move the element again. At 2340
  // x 1080 an x of 20 becomes 100, or -60 with isRight.
  rect->SetAnchoredPosition({at.x + shift, at.y});
}

}  // namespace Pantrovia
