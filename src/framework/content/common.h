#pragma once
// The content layer's shared vocabulary: the fixed file and folder names, the three bundle folders, and
// the building and escaping of the content server's URLs.
//
//   PATH()          the persistent bundle folder: <persistent data>/AssetBundle/Android (downloads)
//   INITIAL_PATH()  the built-in bundle folder:   <streaming assets>/app/AssetBundle/Android
//   CACHE_PATH()    PATH() + "/Cache"
//
// The folders follow Platform's cached base folders, so worker threads may build paths too.
#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/routine.h"
#include "engine/net/network.h"
#include "framework/content/error_code.h"

namespace Tovaro::Orn {

class ResourcesManifest;
class ResourcesPackages;

struct Common {
  static constexpr std::string_view EXTENSION = "_ab";
  static constexpr std::string_view NATIVE_MANIFEST_EXTENSION = ".manifest";
  static constexpr std::string_view ROOT_FOLDER_NAME = "AssetBundle";
  static constexpr std::string_view RESOURCES_MANIFEST_FILE_NAME = "ResourcesManifest.cfg";
  static constexpr std::string_view RESOURCES_PACKAGE_FILE_NAME = "ResourcesPackage.cfg";
  static constexpr std::string_view TEMP_RESOURCES_MANIFEST_FILE_NAME = "TempResourcesManifest.cfg";
  static constexpr std::string_view TEMP_RESOURCES_PACKAGE_FILE_NAME = "TempResourcesPackage.cfg";
  static constexpr std::string_view RESOURCES_CONFIG_SO = "resourcesconfig";
  static constexpr std::string_view RESOURCES_MANIFEST_NAME = "ResourcesManifest";
  static constexpr std::string_view RESOURCES_PACKAGE_NAME = "ResourcesPackage";
  static constexpr std::string_view PACKAGEJSON_NAME = "Package.json";
  static constexpr std::string_view PACKAGEICON_NAME = "Icon.png";
  static constexpr std::string_view PackageFileRootName = "_PACKAGE_FILES_";
  /// The content server's path segment after "/Public/" when the [app] key "common_url_segment" is absent.
  static constexpr std::string_view kDefaultCommonUrlSegment = "3d";

  /// Filled by CalCommonURL, by the package downloader (the real content path the server returns) and by
  /// the domain selection (the chosen server's base URL). Main thread only.
  static inline std::string CommonUrlName, CommonTrueUrlName, CommonBaseUrlName;

  static emBuildType DefalutBuildType() { return emBuildType::Android; }
  static std::string PLATFORM_FOLDER_ROOT_NAME() { return BuildTypeName(DefalutBuildType()); }
  static std::string GetMAIN_MANIFEST_FILE_NAME(emBuildType buildType) { return BuildTypeName(buildType); }

  static std::string PATH();
  /// "AssetBundle/Android".
  static std::string Build_Path();
  static std::string INITIAL_PATH();
  static std::string CACHE_PATH();
  static std::string DOWNLOADCACHE_FILE_PATH();

  static std::string GetFileFullName(std::string_view file);
  static std::string GetInitialFileFullName(std::string_view file);
  static std::string GetCacheFileFullName(std::string_view file);

  /// Copies a file out of the application package at once.
  static void StartCopyFile(const std::string& src, const std::string& dest);
  /// The routine that copies it over several frames.
  static clay::Routine StartCopyFileAsync(std::string src, std::string dest);
  /// The routine that copies a built-in bundle file into the persistent bundle folder.
  static clay::Routine StartCopyInitialFile(const std::string& localName);

  /// `url`, "/" when it does not end with one, then "AssetBundle/Android/".
  static std::string CalcAssetBundleDownloadURL(std::string_view url);
  /// Sets CommonUrlName to "/Public/<segment>/<baseName>/AssetBundle/Android/" and returns it.
  static std::string CalCommonURL(std::string_view baseName);
  /// Escapes twice (the content server's wire format): a slash stays a slash, the space reads "%2b",
  /// and every other escaped byte reads "%25" and two upper-case hex digits.
  static std::string EscapeURL(std::string_view urlName);
  static std::string UnEscapeURL(std::string_view urlName);

  static std::shared_ptr<ResourcesManifest> LoadResourcesManifest();
  static std::shared_ptr<ResourcesPackages> LoadResourcesPackages();
  /// A table after Load(fullName), whatever its result.
  static std::shared_ptr<ResourcesManifest> LoadResourcesManifestByPath(const std::string& fullName);
  static std::shared_ptr<ResourcesPackages> LoadResourcesPackagesByPath(const std::string& fullName);
};

/// Two small helpers of the bundle layer (registered as "Tovaro.Orn.AssetBundleManager.Utility").
struct AssetBundleUtility {
  static inline int reachabilityTest = 0;
  template <typename T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }
  /// The device's network reachability, which the downloads test before they start.
  static clay::Reachability internetReachability();
};

}  // namespace Tovaro::Orn
