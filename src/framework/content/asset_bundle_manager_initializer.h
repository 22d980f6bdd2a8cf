#pragma once
// The start-up's one asynchronous initializer: creates the kept object "[AssetBundleManager]" with its
// manager and launches it on a worker-thread task, which the start-up driver polls every frame.
#include <memory>

#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Orn {

class WorkerThreadTask;

class AssetBundleManagerInitializer : public IAppAsyncInitializer {
 public:
  /// Nothing when a manager exists already.
  void Initialize() override;
  /// The launch has ended (done, cancelled or failed), or there is none.
  bool Done() const override;

  std::shared_ptr<WorkerThreadTask> task;
};

}  // namespace Tovaro::Orn
