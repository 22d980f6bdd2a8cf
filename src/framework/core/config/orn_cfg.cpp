/*
 * Loads the configuration text through a loader found by reflection, parses it and keeps one
 * shared instance of the result. The constructor turns load and parse errors into an empty
 * configuration, so the accessors find a parsed file object in either case. App hands out a view
 * that shares this object, and its typed getters convert a value's text at each call, raising an
 * error for text that does not fit.
 */
#include "framework/core/config/orn_cfg.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/config/orn_cfg_loaders.h"
#include "framework/core/json/json_text.h"
#include "framework/core/reflect/reflection_util.h"

namespace Tovaro::Orn {
namespace {

std::unique_ptr<OrnCfg>& Instance() {
  static std::unique_ptr<OrnCfg> instance;
  return instance;
}

/// The first loader that is not the default one, else the default.
std::shared_ptr<IOrnCfgLoader> ChooseLoader() {
  // The default loader is told apart by its name as text, so renaming that class means changing
  // this string too. A type whose creation gives null is passed over.
  for (auto* type : ReflectionUtil::FindSubTypesInAllAssemblies<IOrnCfgLoader>())
    if (type->shortName != "DefaultOrnCfgLoader" && !type->isAbstract)
      if (auto loader = ReflectionUtil::CreateInstance<IOrnCfgLoader>(*type)) return loader;
  return std::make_shared<DefaultOrnCfgLoader>();
}

}  // namespace

OrnCfg::OrnCfg() {
  auto ini = std::make_shared<clay::IniFile>();
  std::optional<std::string> text;
  try {
    text = ChooseLoader()->Load();
    clay::LogInfo("config.ini:\n{}", text.value_or(""));
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception,
              fmt::format("OrnCfg: loading {} failed: {}", BUILD_EXPORT_PATH, e.what()));
    // Matters when logging throws after a successful load: the text is dropped, as if the load had
    // failed.
    text.reset();
  }
  // Kept before parsing, so RawContent still shows a text that ParseIni rejects.
  if (text) _raw = *text;
  if (text && !text->empty()) {
    try {
      *ini = clay::ParseIni(*text);
    } catch (const std::exception& e) {
      clay::Log(clay::LogLevel::Exception, fmt::format("OrnCfg: {}: {}", BUILD_EXPORT_PATH, e.what()));
      *ini = {};
    }
  }
  clay::LogInfo("sections:{}", ini->sections.size());
  if (auto* app = ini->FindSection(AppClass::SECTION_NAME))
    clay::LogInfo("entries:{}", app->keys.size());
  else
    clay::LogInfo("no entries");
  _ini = std::move(ini);
}

OrnCfg& OrnCfg::Ins() {
  auto& instance = Instance();
  if (!instance) instance.reset(new OrnCfg());
  return *instance;
}

// The new object is complete before the old one is destroyed. References from Ins, App, RawFile
// and RawContent end with the old one and must be fetched again; a copied AppClass keeps the old
// values alive.
void OrnCfg::Reload() { Instance().reset(new OrnCfg()); }

const clay::IniFile& OrnCfg::RawFile() { return *Ins()._ini; }

const std::string& OrnCfg::RawContent() { return Ins()._raw; }

const OrnCfg::AppClass& OrnCfg::App() {
  auto& cfg = Ins();
  if (!cfg._app) cfg._app = std::make_unique<AppClass>(cfg._ini);
  return *cfg._app;
}

std::optional<std::string> OrnCfg::ConfClass::GetString(std::string_view key) const {
  auto* section = Raw();
  if (!section) return std::nullopt;
  auto* value = section->Find(key);
  // A missing section and a missing key look the same to callers, while a key with an empty value
  // counts as present.
  if (!value) return std::nullopt;
  return *value;
}

bool OrnCfg::ConfClass::GetBool(std::string_view key) const {
  auto text = GetString(key);
  if (!text) return false;
  std::string t(json_detail::Trim(*text));
  // The cast is needed because std::tolower is undefined for negative char values, such as UTF-8
  // bytes where char is signed.
  for (auto& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  throw std::invalid_argument(fmt::format("orn.cfg: [{}] {} = \"{}\" is not a boolean; write true or false",
                                          _sectionName, key, *text));
}

int32_t OrnCfg::ConfClass::GetInt(std::string_view key) const {
  auto text = GetString(key);
  if (!text) return 0;
  auto n = json_detail::ParseInt64(json_detail::Trim(*text));
  if (!n)
    throw std::invalid_argument(
        fmt::format("orn.cfg: [{}] {} = \"{}\" is not a whole number", _sectionName, key, *text));
  // Parsing in 64 bits first lets 3000000000 be reported as out of range, not as malformed.
  if (*n < INT32_MIN || *n > INT32_MAX)
    throw std::out_of_range(
        fmt::format("orn.cfg: [{}] {} = {} is out of the 32-bit range", _sectionName, key, *n));
  return int32_t(*n);
}

float OrnCfg::ConfClass::GetFloat(std::string_view key) const {
  auto text = GetString(key);
  if (!text) return 0;
  auto d = json_detail::ParseDouble(json_detail::Trim(*text));
  if (!d)
    throw std::invalid_argument(
        fmt::format("orn.cfg: [{}] {} = \"{}\" is not a number", _sectionName, key, *text));
  // Narrowing rounds to float precision: 16777217 comes back as 16777216.
  return float(*d);
}

}  // namespace Tovaro::Orn
