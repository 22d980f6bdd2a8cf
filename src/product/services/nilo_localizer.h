#pragma once
// The product's language source: the phone's language (asked from the native layer on Android), limited
// to the languages the configuration supports, and Chinese on the simplified-Chinese-only channels.
#include <optional>
#include <string>
#include <vector>

#include "framework/core/platform/localizer.h"

namespace Tovaro::Product {

class NiloLocalizer : public Orn::ILocalization {
 public:
  /// Logs the language it decides on.
  NiloLocalizer();
  /// Decided anew on every call.
  std::string GetLanguageString() override;
  /// Every language when [app] "supported_languages" is absent or empty; otherwise the listed codes
  /// (comma-separated, trimmed, empty parts dropped, "id" read as "in"), read once.
  bool IsLanguageSupported(const std::string& lang) override;
  std::string GetPhoneLanguage();

 private:
  std::optional<std::vector<std::string>> supportedLanguages;
  Orn::DefaultLocalization defaultLocalizer;
};

}  // namespace Tovaro::Product
