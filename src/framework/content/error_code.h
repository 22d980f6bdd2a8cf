#pragma once
// The error codes of the whole content layer. The bundle manager itself raises only
// LoadResourcesManiFestFailed; the others belong to the package downloads. Log lines name the member
// ("[AssetBundleError] - LoadResourcesManiFestFailed"), so the member names are part of the logs.
#include <boost/describe.hpp>

#include <string>

namespace Tovaro::Orn {

enum class emErrorCode {
  None = 0,
  ParameterError = 1,  // the bundle downloader was started without a manifest
  TimeOut = 2,
  PreprocessError = 3,
  NotReachable = 4,  // the device lost its network during a download
  WifiVerifyError = 5,
  Abort = 6,           // the download was aborted
  ChangeWifiToxG = 7,  // the connection changed from Wi-Fi to mobile data
  NoSpace = 8,         // not enough free storage
  LoadMainManifestFailed = 101,
  LoadResourcesManiFestFailed = 102,  // the built-in bundle manifest could not be read at launch
  LoadResourcesPackagesFailed = 103,
  LoadNewMainManifestFailed = 104,
  LoadNewResourcesManiFestFailed = 105,
  NotFindAssetBundle = 201,  // the packages hold no bundle
  InvalidURL = 1000,
  InvalidCommonURL = 1001,  // the signed request for the real content path failed
  ServerNoResponse = 1002,
  DownloadFailed = 1003,  // at least one bundle file failed
  DownloadMainConfigFileFailed = 1004,
  DownloadAssetBundleFailed = 1005,  // the bundle download ended with failed files
  DownloadIconFailed = 1006,
  InvalidPackageName = 2001,  // no package list was given
};
BOOST_DESCRIBE_ENUM(emErrorCode, None, ParameterError, TimeOut, PreprocessError, NotReachable,
                    WifiVerifyError, Abort, ChangeWifiToxG, NoSpace, LoadMainManifestFailed,
                    LoadResourcesManiFestFailed, LoadResourcesPackagesFailed, LoadNewMainManifestFailed,
                    LoadNewResourcesManiFestFailed, NotFindAssetBundle, InvalidURL, InvalidCommonURL,
                    ServerNoResponse, DownloadFailed, DownloadMainConfigFileFailed, DownloadAssetBundleFailed,
                    DownloadIconFailed, InvalidPackageName)

/// The build type names the platform folder of the bundle folders; it is Android on every platform.
enum class emBuildType { StandaloneWindows = 0, Android = 1, IOS = 2 };
BOOST_DESCRIBE_ENUM(emBuildType, StandaloneWindows, Android, IOS)

/// The member's name ("LoadResourcesManiFestFailed"); the number for a value that names no member.
std::string ErrorCodeName(emErrorCode code);
std::string BuildTypeName(emBuildType type);

}  // namespace Tovaro::Orn
