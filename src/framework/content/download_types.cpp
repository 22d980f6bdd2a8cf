// The package download types of the content layer, in the order discovery lists them.
#include "framework/content/download_types.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "framework/content/package/download_sound_manager.h"
#include "framework/content/package/package_downloader.h"
#include "framework/content/server/domain_manager.h"
#include "framework/content/server/key_value_list.h"

namespace Tovaro::Orn {

// The order of the calls matters, since it is the order in which the types are listed. The enum
// emState comes before the component PackageDownloader that it is nested in, and KeyValueItem
// comes before KeyValueList. The dotted names are plain strings, separate from the C++ names:
// renaming a class here does not change the name it is registered under.
void RegisterDownloadTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<PackageDownloader::emState>(m,
                                                 "Tovaro.Orn.AssetBundleManager.PackageDownloader.emState");
  clay::RegisterComponent<PackageDownloader>(m, "Tovaro.Orn.AssetBundleManager.PackageDownloader");
  clay::RegisterEnum<DownSoundType>(m, "Tovaro.Orn.AssetBundleManager.DownSoundType");
  clay::RegisterComponent<DownloadSoundManager>(m, "Tovaro.Orn.AssetBundleManager.DownloadSoundManager");
  clay::RegisterComponent<DomainManager>(m, "Tovaro.Orn.AssetBundleManager.DomainManager");
  clay::Register<KeyValueList::KeyValueItem>(m, "Tovaro.Orn.AssetBundleManager.KeyValueList.KeyValueItem");
  clay::RegisterComponent<KeyValueList>(m, "Tovaro.Orn.AssetBundleManager.KeyValueList");
}

}  // namespace Tovaro::Orn
