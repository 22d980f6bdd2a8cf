#pragma once
// The game's language: a replaceable source. The product layer installs its own at start-up; until then,
// and wherever it does not, DefaultLocalization takes the device's language.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/platform.h"

namespace Tovaro::Orn {

class ILocalization {
 public:
  virtual ~ILocalization() = default;
  /// The game's language code ("en", "zh", "zht").
  virtual std::string GetLanguageString() = 0;
  virtual bool IsLanguageSupported(const std::string& lang) = 0;
};

struct Localizer {
  /// The installed source; a DefaultLocalization is installed on first use when there is none.
  static ILocalization& Current();
  /// Installs `l`; null raises std::invalid_argument and keeps the installed one.
  static void SetLocalier(std::shared_ptr<ILocalization> l);
  static void Reset();
};

class DefaultLocalization : public ILocalization {
 public:
  std::string GetLanguageString() override;
  /// Exact match against the [app] key "supported_languages": comma-separated, trimmed, empty parts
  /// dropped; read once.
  bool IsLanguageSupported(const std::string& lang) override;
  /// The game's code for a device language: Estonian "en", Portuguese "pt", Spanish "es", Chinese
  /// (simplified) "zh", Chinese (traditional) "zht", else the first two letters of its name in lower case.
  static std::string GetLanguageDescribe(clay::SystemLanguage language);

 private:
  std::optional<std::vector<std::string>> supportedLanguages;
};

}  // namespace Tovaro::Orn
