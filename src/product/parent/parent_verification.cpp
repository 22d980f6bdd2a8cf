/*
 * Opens the native gate and routes its answer back to the waiting caller. Show stores the two
 * actions and subscribes to KQNativeEvent's VerifyCallback; VerifyCallBack then drops the
 * subscription and runs one of the actions. IsVerifyShow stays true from opening to answer and
 * turns away further requests meanwhile.
 */
#include "product/parent/parent_verification.h"

#include "engine/flow/owned_callback.h"
#include "framework/core/platform/basic_entry.h"
#include "product/callback/kq_native_event.h"
#include "product/native/nilo_android.h"
#include "product/native/nilo_ios.h"

namespace Tovaro::Product {

bool ParentVerification::CanShowNativeVerify() {
  return !NiloAndroid::InEditor() && NiloAndroid::PlatformSystemClass().has_value();
}

void ParentVerification::Show(VerifyType type, std::function<void()> onComplete,
                              std::function<void()> onCancel) {
  // Returns before the assignments below, so the open gate keeps its own actions.
  if (IsVerifyShow) {
    if (onCancel) onCancel();
    return;
  }
  OnComplete = std::move(onComplete);
  OnCancel = std::move(onCancel);
  // IsVerifyShow is false at this point, so a false result means only that no native gate can
  // open.
  if (!Show(type, "")) {
    // No gate will ever answer here, so the request counts as cancelled rather than waiting for ever.
    auto cancel = std::move(OnCancel);
    OnComplete = nullptr;
    OnCancel = nullptr;
    if (cancel) cancel();
  }
}

bool ParentVerification::Show(VerifyType type, const std::string& place) {
  if (IsVerifyShow || !CanShowNativeVerify()) return false;
  IsVerifyShow = true;
  ShowNativeVerify(type, place);
  if (!_subscription)
    _subscription = KQNativeEvent::Ins()->VerifyCallback.Add(
        clay::Owned(this, [this](const std::string& m) { VerifyCallBack(m); }));
  return true;
}

void ParentVerification::ShowNativeVerify(VerifyType type, const std::string& place) {
  auto& entry = Orn::BasicEntry::Ins();
  if (entry.IsAndroidPlatform())
    NiloAndroid::ShowVerify(int(type), place);
  else if (entry.IsIOSPlatform())
    NiloIOS::ShowVerify(int(type), kResultMessage);
}

void ParentVerification::VerifyCallBack(const std::string& message) {
  IsVerifyShow = false;
  // Moved out and cleared before either runs, so an action that opens the next gate does not get
  // its new actions wiped.
  auto complete = std::move(OnComplete);
  auto cancel = std::move(OnCancel);
  OnComplete = nullptr;
  OnCancel = nullptr;
  if (_subscription) KQNativeEvent::Ins()->VerifyCallback.Remove(_subscription);
  _subscription = 0;
  if (message == kPassed) {
    if (complete) complete();
  } else if (cancel) {
    cancel();
  }
}

void ParentVerification::OnDestroying() {
  // Existing() may give null during teardown; there is then nothing to unsubscribe from.
  if (_subscription)
    if (auto* events = KQNativeEvent::Existing()) events->VerifyCallback.Remove(_subscription);
  _subscription = 0;
}

}  // namespace Tovaro::Product
