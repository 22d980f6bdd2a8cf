#pragma once
// Language voice packages that the native layer has placed on the device (a folder with "config.json"
// listing its bundle files) are copied into the bundle folder when the start-up splash ends, and marked
// so that they load from there rather than from the built-in set.
#include <boost/describe.hpp>

#include <functional>
#include <string>

namespace Tovaro::Product {

class GoogleVoiceDownload {
 public:
  /// One entry of a package's "config.json".
  struct Data {
    std::string name;  // the bundle file inside the package folder
    std::string dest;  // the bundle's folder below "audio_master"
  };

  static constexpr const char* kAudioMasterFolder = "audio_master";
  static constexpr const char* kConfigFile = "config.json";

  /// Asks the native layer for the package folder and copies what it lists.
  static void GetVoiceBundle();

  /// Stand-ins for the bundle storage folder and for the step that makes a listed bundle load from it
  /// (tests); unset, they are the content layer's bundle folder and its manifest.
  static inline std::function<std::string()> BundleFolder;
  static inline std::function<void(const std::string& bundleName)> MarkDownloaded;
};

BOOST_DESCRIBE_STRUCT(GoogleVoiceDownload::Data, (), (name, dest))

}  // namespace Tovaro::Product
