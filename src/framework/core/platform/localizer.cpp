#include "framework/core/platform/localizer.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/config/orn_cfg.h"
#include "framework/core/json/json_text.h"

namespace Tovaro::Orn {
namespace {

std::shared_ptr<ILocalization>& Installed() {
  static std::shared_ptr<ILocalization> current;
  return current;
}

}  // namespace

ILocalization& Localizer::Current() {
  auto& current = Installed();
  if (!current) current = std::make_shared<DefaultLocalization>();
  return *current;
}

void Localizer::SetLocalier(std::shared_ptr<ILocalization> l) {
  if (!l)
    throw std::invalid_argument("Localizer.SetLocalier: l is null; pass the language source to install");
  Installed() = std::move(l);
}

void Localizer::Reset() { Installed().reset(); }

std::string DefaultLocalization::GetLanguageString() {
  return GetLanguageDescribe(clay::Platform::Language());
}

std::string DefaultLocalization::GetLanguageDescribe(clay::SystemLanguage language) {
  using L = clay::SystemLanguage;
  switch (language) {
    case L::Estonian:
      return "en";
    case L::Portuguese:
      return "pt";
    case L::Spanish:
      return "es";
    case L::ChineseSimplified:
      return "zh";
    case L::ChineseTraditional:
      return "zht";
    default: {
      std::string name(clay::Platform::LanguageName(language).substr(0, 2));
      for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
      return name;
    }
  }
}

bool DefaultLocalization::IsLanguageSupported(const std::string& lang) {
  if (!supportedLanguages) {
    supportedLanguages.emplace();
    auto list = OrnCfg::App().GetString("supported_languages");
    for (size_t start = 0; list && start <= list->size();) {
      size_t comma = list->find(',', start);
      if (comma == std::string::npos) comma = list->size();
      auto part = json_detail::Trim(std::string_view(*list).substr(start, comma - start));
      if (!part.empty()) supportedLanguages->emplace_back(part);
      start = comma + 1;
    }
  }
  return std::find(supportedLanguages->begin(), supportedLanguages->end(), lang) != supportedLanguages->end();
}

}  // namespace Tovaro::Orn
