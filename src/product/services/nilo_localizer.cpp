/*
 * Picks the game's language by asking, in a fixed order, the channel, the platform, the phone and
 * the configured list. GetLanguageString makes the decision, using GetPhoneLanguage for the
 * phone's code and, on Android, IsLanguageSupported as a filter. Only the parsed list is kept
 * between calls.
 */
#include "product/services/nilo_localizer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/json/json_text.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

/// Indonesian has two codes; the product speaks the older one.
std::string NormaliseIndonesian(std::string code) { return code == "id" ? "in" : code; }

}  // namespace

// Logging already runs the whole decision, so the platform entry and the configuration must be
// ready before a localizer is constructed.
NiloLocalizer::NiloLocalizer() { clay::LogInfo("=====App Language: {}", GetLanguageString()); }

std::string NiloLocalizer::GetLanguageString() {
  if (Orn::BasicEntryInternalExt::IsSimplifiedChineseOnly()) return "zh";
  std::string phone = GetPhoneLanguage();
  auto& entry = Orn::BasicEntry::Ins();
  if (entry.IsAndroidPlatform()) {
    if (IsLanguageSupported(phone)) return phone;
    // With the list "en,fr" a phone set to "de" gets "en"; with "fr" alone it gets "zh", which
    // need not be listed.
    return IsLanguageSupported("en") ? "en" : "zh";
  }
  // Off Android the list is not consulted: an Arabic app is always "ar", and any other app turns
  // "ar" into "en".
  if (Orn::BasicEntryInternalExt::IsArabicApp(entry)) return "ar";
  return phone == "ar" ? "en" : phone;
}

std::string NiloLocalizer::GetPhoneLanguage() {
  if (Orn::BasicEntry::Ins().IsAndroidPlatform()) {
    // Without a native layer to ask, the device's language as the engine knows it.
    if (auto native = NiloAndroid::CallStaticText("getLanguage"); native && !native->empty())
      return NormaliseIndonesian(*native);
  }
  return defaultLocalizer.GetLanguageString();
}

bool NiloLocalizer::IsLanguageSupported(const std::string& lang) {
  if (!supportedLanguages) {
    auto text = Orn::OrnCfg::App().GetString("supported_languages");
    // This answer is not stored, so the setting is looked up again on the next call.
    if (!text || text->empty()) return true;
    supportedLanguages.emplace();
    for (size_t start = 0; start <= text->size();) {
      // Clamping to the text's length lets the last part, which has no comma after it, be read and
      // then ends the loop. "zh, ,id" gives "zh" and "in".
      size_t comma = std::min(text->find(',', start), text->size());
      auto part = Orn::json_detail::Trim(std::string_view(*text).substr(start, comma - start));
      if (!part.empty()) supportedLanguages->push_back(NormaliseIndonesian(std::string(part)));
      start = comma + 1;
    }
  }
  return std::find(supportedLanguages->begin(), supportedLanguages->end(), lang) != supportedLanguages->end();
}

}  // namespace Tovaro::Product
