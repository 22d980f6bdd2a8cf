/*
 * Polls the pointer each frame and turns a press and release on this object into one delayed
 * opening of a video page or list. Update tracks the press, TriggerMVButton filters releases that
 * come too soon, and the Activate coroutine waits and then calls the native layer.
 */
#include "product/ads/mv_button.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/util/universal_raycaster.h"
#include "product/native/native_entry.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product {

// A std::invalid_argument raised while reading the switch or channel counts as no button, so Awake
// then destroys the object.
bool MVButton::NoMvButton() {
  try {
    return !KQProductSwitches::Ins().MVButtonEnabled() ||
           Orn::BasicEntryInternalExt::Channel() == Orn::Internal::NiloChannel::A024;
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
    return true;
  }
}

bool MVButton::IsYoutube() {
  if (Orn::BasicEntry::Ins().IsIOSPlatform()) return Orn::BasicEntryInternalExt::GetLanguage() != "zh";
  return Orn::BasicEntryInternalExt::IsChannelInternational();
}

void MVButton::Awake() {
  if (NoMvButton()) clay::Object::Destroy(&GetObject());
}

void MVButton::ButtonDownTrue() {
  _buttonDown = true;
  OnButtonDown.Emit();
}

void MVButton::ButtonDownFalse() {
  _buttonDown = false;
  OnButtonUp.Emit();
}

void MVButton::Update() {
  bool onTop = Orn::UniversalRaycaster::IsOnTop(&GetObject());
  if (clay::Input::GetMouseButtonDown(0)) {
    if (onTop) ButtonDownTrue();
  } else if (clay::Input::GetMouseButtonUp(0)) {
    // The press began elsewhere or has already slid off.
    if (!_buttonDown) return;
    if (onTop) TriggerMVButton();
    ButtonDownFalse();
  } else if (clay::Input::GetMouseButton(0)) {
    // The finger slid off: the press ends now and its release triggers nothing.
    if (_buttonDown && !onTop) ButtonDownFalse();
  }
}

void MVButton::TriggerMVButton() {
  double now = clay::Clock::RealtimeSinceStartup();
  // With a delay of 0.5 the guard is 1.3 seconds from the last accepted release. A refused one
  // does not extend it, and the start value of -1e9 lets the first through.
  if (now - _lastClickTime <= double(activateDelay + kGuardSeconds)) return;
  _lastClickTime = now;
  StartCoroutine(Activate(), "Activate");
}

clay::Routine MVButton::Activate() {
  co_await clay::Seconds(activateDelay);
  ULog::Info("Youtube按钮被点击");
  if (IsYoutube())
    NativeEntry::OpenYouTubeWebView("");
  else
    NativeEntry::PlayVideoList("");
}

}  // namespace Tovaro::Product
