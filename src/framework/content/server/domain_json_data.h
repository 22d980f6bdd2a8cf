#pragma once
// The domain list: {"data": [{"domian": ["https://a.example/", ...]}, ...]}, of which only the first
// entry is read (the key is spelt so by the service). It is also the text of "domain.json".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovaro::Orn {

struct DomainItemData {
  /// The content servers' base URLs, the preferred one first.
  std::vector<std::string> domains;
};

class DomainJsonData {
 public:
  DomainJsonData() = default;
  /// Reads the list's text; text that is not a list gives one without domains.
  explicit DomainJsonData(std::string_view json);

  /// Null when the "data" array is empty or missing.
  std::shared_ptr<DomainItemData> datas;

  /// A list with at least one domain.
  bool HasDomains() const { return datas && !datas->domains.empty(); }
  const std::string& First() const { return datas->domains.front(); }
};

}  // namespace Tovaro::Orn
