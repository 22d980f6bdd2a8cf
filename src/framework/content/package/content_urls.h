#pragma once
// The shared URL parts of the package downloads, until the content layer's common vocabulary carries
// them: the common path asked of the resource server, the real path it answered and the chosen server.
// Main thread.
#include <string>
#include <string_view>

namespace Tovaro::Orn {

struct ContentUrls {
  static inline std::string CommonUrlName, CommonTrueUrlName, CommonBaseUrlName;
  /// Sets CommonUrlName to "/Public/<segment>/<baseName>/AssetBundle/Android/" and returns it.
  static std::string CalCommonURL(std::string_view baseName);
};

}  // namespace Tovaro::Orn
