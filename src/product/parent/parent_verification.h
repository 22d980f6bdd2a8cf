#pragma once
// The front of the native parental gate: one gate at a time; the native result ("VERIFY_CALLBACK",
// handed on a frame later) runs the completion when it is "1" and the cancel action otherwise.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Product {

enum class VerifyType {
  ParentVerify = 1,
  ParentCenterVerify,
  WifiVerify,
  KidVerify,
  WelcomeRe,
  WifiVerifyNoSound
};
BOOST_DESCRIBE_ENUM(VerifyType, ParentVerify, ParentCenterVerify, WifiVerify, KidVerify, WelcomeRe,
                    WifiVerifyNoSound)

class ParentVerification : public Orn::LazyMonoSingleton<ParentVerification> {
 public:
  static constexpr const char* kResultMessage = "VERIFY_CALLBACK";
  static constexpr const char* kPassed = "1";

  bool IsVerifyShow = false;
  std::function<void()> OnComplete;
  std::function<void()> OnCancel;

  void Show(std::function<void()> onComplete, std::function<void()> onCancel) {
    Show(VerifyType::ParentVerify, std::move(onComplete), std::move(onCancel));
  }
  /// A request while a gate is open, or where no gate can open, runs its own cancel action at once.
  void Show(VerifyType type, std::function<void()> onComplete, std::function<void()> onCancel);
  /// Opens the native gate; false where none can open (the editor, no native layer) or one is open.
  bool Show(VerifyType type, const std::string& place);
  /// The gate's result.
  void VerifyCallBack(const std::string& message);

  /// Whether a native gate can open here.
  static bool CanShowNativeVerify();

 protected:
  void OnDestroying() override;

 private:
  void ShowNativeVerify(VerifyType type, const std::string& place);
  clay::ListenerId _subscription = 0;
};

BOOST_DESCRIBE_STRUCT(ParentVerification, (clay::Component), (IsVerifyShow))

}  // namespace Tovaro::Product
