#pragma once
// Start-up step -990: creates "{ThreadHelper}", whose ThreadHelper records the main thread, so that
// everything after it can tell threads apart.
#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Orn {

class ThreadHelperInitializer : public IAppInitializer {
 public:
  static constexpr const char* kObjectName = "{ThreadHelper}";
  void Initialize() override;
};

}  // namespace Tovaro::Orn
