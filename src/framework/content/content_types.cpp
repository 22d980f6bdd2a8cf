// The framework's content types, in the order discovery lists them.
#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "framework/content/asset_bundle_json.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/asset_bundle_manager_initializer.h"
#include "framework/content/asset_bundle_manager_kalapi.h"
#include "framework/content/download/sectioned_file_stream_debug_drawer.h"
#include "framework/content/download_types.h"
#include "framework/content/error_code.h"
#include "framework/content/google_bundle_extension.h"
#include "framework/content/resources_manager.h"
#include "framework/content/resources_manifest_data.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

// Adds the content types to one registry module, pairing each C++ type with a name given as text.
// The two are independent: renaming a class leaves its registered name as it was, while editing
// the text changes what a lookup by name must ask for. In these names a plus sign separates a
// nested type from its outer type.
void RegisterContentTypes() {
  // Held by reference, because the calls below, including the two that hand over at the end, all
  // add to this same module.
  auto& m = clay::TypeRegistry::Module("kq-orn");
  clay::RegisterEnum<emErrorCode>(m, "Tovaro.Orn.AssetBundleManager.emErrorCode");
  clay::RegisterEnum<emBuildType>(m, "Tovaro.Orn.AssetBundleManager.emBuildType");
  clay::RegisterEnum<emPackAssetType>(m, "Tovaro.Orn.AssetBundleManager.emPackAssetType");
  clay::RegisterInterface<IAssetBundleJsonReader>(m, "Tovaro.Orn.AssetBundleManager.IAssetBundleJsonReader");
  // The name comes from a constant of AssetBundleJsonReader instead of a literal, so the
  // registration follows any change to that constant.
  clay::Register<DefaultAssetBundleJsonReader>(m, AssetBundleJsonReader::kDefaultReaderName)
      .Interface<IAssetBundleJsonReader>();
  clay::Register<ResourcesManifestBundle>(m,
                                          "Tovaro.Orn.AssetBundleManager.ResourcesManifestData+AssetBundle");
  clay::Register<ResourcesManifestScene>(m, "Tovaro.Orn.AssetBundleManager.ResourcesManifestData+Scene");
  // The C++ name and the registered name differ here: ResourcesPackageMember is found as
  // "ResourcesPackagesData+AssetData".
  clay::Register<ResourcesPackageMember>(m, "Tovaro.Orn.AssetBundleManager.ResourcesPackagesData+AssetData");
  clay::Register<AssetBundleDataAsset>(m, "Tovaro.Orn.AssetBundleManager.AssetBundleDataAsset");
  // A data asset takes two calls, Register for the type itself and this one to mark it as a data
  // asset; AssetPackagesDataAsset below follows the same pair.
  clay::RegisterDataAssetType<AssetBundleDataAsset>();
  clay::Register<AssetPackagesDataAsset::PackageData>(
      m, "Tovaro.Orn.AssetBundleManager.AssetPackagesDataAsset+PackageData");
  clay::Register<AssetPackagesDataAsset>(m, "Tovaro.Orn.AssetBundleManager.AssetPackagesDataAsset");
  clay::RegisterDataAssetType<AssetPackagesDataAsset>();
  // Components go through RegisterComponent instead of the plain Register.
  clay::RegisterComponent<AssetBundleManager>(m, "Tovaro.Orn.AssetBundleManager.AssetBundleManager");
  clay::RegisterEnum<SectionedFileStreamDebugDrawer::TextMode>(
      m, "Tovaro.Orn.Downloading.SectionedFileStreamDebugDrawer+TextMode");
  clay::RegisterComponent<SectionedFileStreamDebugDrawer>(
      m, "Tovaro.Orn.Downloading.SectionedFileStreamDebugDrawer");
  clay::Register<AssetBundleManagerInitializer>(m,
                                                "Tovaro.Orn.AssetBundleManager.AssetBundleManagerInitializer")
      .Interface<IAppAsyncInitializer>();
  clay::RegisterEnum<emLoadPattern>(m, "Tovaro.Orn.AssetBundleManager.emLoadPattern");
  clay::RegisterComponent<RoutineExecutor>(m, "Tovaro.Orn.AssetBundleManager.RoutineExecutor");
  // The [app] flag of the language packs, as the facade reads it by name.
  clay::Register<GoogleBundleExtension>(m, "Tovaro.Orn.AssetBundleManager.GoogleBundleExtension")
      .Method(
          "GoogleBundleEnabled", +[] { return GoogleBundleExtension::GBundleEnabled(OrnCfg::App()); });
  // The last two calls pass the module on, so these types and methods are listed in their own
  // functions and come last in the order.
  AssetBundleManagerKalapi::Register(m);
  RegisterDownloadTypes(m);
}

}  // namespace Tovaro::Orn
