#include "framework/content/asset_bundle_manager_initializer.h"

#include "engine/scene/object.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/worker_thread_task.h"

namespace Tovaro::Orn {

void AssetBundleManagerInitializer::Initialize() {
  if (AssetBundleManager::Ins()) return;
  auto* object = clay::Object::Create(AssetBundleManager::kObjectName);
  auto* manager = object->AddComponent<AssetBundleManager>();
  task = manager->StartLaunchTask();
}

bool AssetBundleManagerInitializer::Done() const {
  // A manager destroyed mid-launch ends the wait too: nothing will finish it.
  return !task || task->IsOver() || !AssetBundleManager::Ins();
}

}  // namespace Tovaro::Orn
