#pragma once
// The top-level dictionary of an XML property list, read for its text values: each key in order with its
// <string> value, or no value when the entry holds anything else (a number, a boolean, an array).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovaro::Product {

class PropertyListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using PropertyListEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct PropertyList {
  /// Raises PropertyListError, naming what is wrong and where, for text that is no property list whose
  /// top level is a dictionary.
  static PropertyListEntries ParseDictionary(std::string_view xml);
};

}  // namespace Tovaro::Product
