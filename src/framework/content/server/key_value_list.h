#pragma once
// Pairs of text filled in an object template. The request signer reads its two keys through GetValue,
// but those never come from a template: "accessKey" and "secretKey" are answered from the signing keys the
// application installed (TovaroSigner::SetKeys), so no key ships in the content.
#include <boost/describe.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tovaro::Orn {

class KeyValueList : public clay::Component {
 public:
  struct KeyValueItem {
    std::string key;
    std::string value;
  };
  BOOST_DESCRIBE_CLASS(KeyValueItem, (), (key, value), (), ())

  /// The built-in template whose list fills the dictionary on first use.
  static constexpr const char* kTemplatePath = "RequestDownload";

  std::vector<KeyValueItem> items;

  /// The pairs of the last list that woke; null until one has.
  static std::shared_ptr<std::map<std::string, std::string>> dictionary;

  /// The value for `key`, or `defaultValue`. The first call instantiates the template when no list has
  /// woken yet; a missing template leaves every plain key at its default.
  static std::string GetValue(const std::string& key, const std::string& defaultValue);
  /// Forgets the dictionary (tests and the driver between runs).
  static void Reset() { dictionary.reset(); }

  void Awake() override;
};

BOOST_DESCRIBE_STRUCT(KeyValueList, (clay::Component), (items))

}  // namespace Tovaro::Orn
