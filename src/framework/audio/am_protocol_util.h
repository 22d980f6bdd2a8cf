#pragma once
// Audio keys: "am://" code "/" bundle "/" file, or "am://" bundle "/" file without the product's code name.
// The file name may hold "/" itself. Case is kept; each loader decides about it.
#include <optional>
#include <string>

namespace Tovaro::Orn {

struct AudioKeyParts {
  std::optional<std::string> codeName;  // none for the two-part form
  std::string bundleName;
  std::string fileName;
};

struct AMProtocolUtil {
  static constexpr const char* kScheme = "am://";

  /// Splits a key, the three-part form first; false with all three cleared when neither form matches.
  static bool TryResolveProtocol(const std::string& protocol, std::optional<std::string>& codeName,
                                 std::string& bundleName, std::string& fileName);
  static std::optional<AudioKeyParts> Resolve(const std::string& protocol);
  static bool HasScheme(const std::string& key) { return key.rfind(kScheme, 0) == 0; }
};

}  // namespace Tovaro::Orn
