#pragma once
// The product layer's own start-up step, the first the framework runs (order -1000): the language
// source, the product's sound channels, the settings-file back end, and the persistent root
// "[KQProductGlobal]" with the back-key controller, the native callback receiver and the crash reporter.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton/lazy_easy_access.h"
#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Product {

class KQProductEntry : public Orn::LazyEasyAccess<KQProductEntry> {
 public:
  static constexpr const char* kGlobalObjectName = "[KQProductGlobal]";
  static constexpr const char* kEscapeObjectName = "AndroidEscape";
  static constexpr const char* kCrashReporterObjectName = "CrashReporter";

  /// The root, made on first use (and again if something destroyed it), kept across scene loads.
  clay::Object* GlobalObj();

 private:
  clay::Ref<clay::Object> _globalObj;
};

class KQProductIntializerInternal : public Orn::IAppInitializer {
 public:
  static constexpr int kExecutionOrder = -1000;
  void Initialize() override;
};

}  // namespace Tovaro::Product
