#pragma once
// Hands the parental gate's result to its subscribers on the frame after it arrived, so they run from the
// frame loop rather than from inside the native message. Kept across scene loads once made.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Product {

class KQNativeEvent : public Orn::LazyMonoSingleton<KQNativeEvent> {
 public:
  /// The gate's result ("1" passed).
  clay::Signal<const std::string&> VerifyCallback;
  /// Results waiting for the next frame, oldest first.
  std::vector<std::string> callbacks;

  /// Keeps the result for the next frame when anyone listens; drops it otherwise.
  void DoVerifyCallback(const std::string& result);
  /// The instance when one exists; never makes one.
  static KQNativeEvent* Existing() { return Registered(); }
  /// Delivers the waiting results, newest first.
  void Update() override;

 protected:
  void OnAwake() override;
};

BOOST_DESCRIBE_STRUCT(KQNativeEvent, (clay::Component), ())

}  // namespace Tovaro::Product
