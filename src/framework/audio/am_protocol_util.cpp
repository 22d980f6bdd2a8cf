#include "framework/audio/am_protocol_util.h"

#include <regex>

namespace Tovaro::Orn {

std::optional<AudioKeyParts> AMProtocolUtil::Resolve(const std::string& protocol) {
  // Lazy groups: the code name ends at the first "/" after the scheme, the bundle at the next; the search
  // is not anchored, as callers test the scheme themselves.
  static const std::regex kThreeParts("am://(.+?)/(.+?)/(.+)");
  static const std::regex kTwoParts("am://(.+?)/(.+)");
  std::smatch m;
  if (std::regex_search(protocol, m, kThreeParts)) return AudioKeyParts{m[1].str(), m[2].str(), m[3].str()};
  if (std::regex_search(protocol, m, kTwoParts)) return AudioKeyParts{std::nullopt, m[1].str(), m[2].str()};
  return std::nullopt;
}

bool AMProtocolUtil::TryResolveProtocol(const std::string& protocol, std::optional<std::string>& codeName,
                                        std::string& bundleName, std::string& fileName) {
  auto parts = Resolve(protocol);
  if (!parts) {
    codeName.reset();
    bundleName.clear();
    fileName.clear();
    return false;
  }
  codeName = parts->codeName;
  bundleName = parts->bundleName;
  fileName = parts->fileName;
  return true;
}

}  // namespace Tovaro::Orn
