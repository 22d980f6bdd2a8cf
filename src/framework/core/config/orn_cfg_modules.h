#pragma once
// The configuration as the facade reaches it: "Cfg" reads any section view, "Cfg.App" the [app] section,
// and "Cfg.Editor" and "Cfg.Build" answer that they hold nothing (the application carries no editor or
// build sections).
#include <map>
#include <stdexcept>
#include <string>

#include "framework/core/config/orn_cfg.h"

namespace Tovaro::Orn {

struct OrnCfgModuleClass {
  static bool Has(const OrnCfg::ConfClass& section, const std::string& key) { return section.Has(key); }
  static bool GetBool(const OrnCfg::ConfClass& section, const std::string& key) {
    return section.GetBool(key);
  }
  static float GetFloat(const OrnCfg::ConfClass& section, const std::string& key) {
    return section.GetFloat(key);
  }
  static int32_t GetInt(const OrnCfg::ConfClass& section, const std::string& key) {
    return section.GetInt(key);
  }
  static std::string GetString(const OrnCfg::ConfClass& section, const std::string& key) {
    return section.GetString(key).value_or("");
  }
  /// Every key of the file, the global part's first and then each section's in file order, with its
  /// value. A key that two sections share raises std::invalid_argument naming it.
  static std::map<std::string, std::string> RawContent() {
    std::map<std::string, std::string> all;
    const clay::IniFile& file = OrnCfg::RawFile();
    auto add = [&all](const clay::IniSection& section) {
      for (auto& [key, value] : section.keys)
        if (!all.emplace(key, value).second)
          throw std::invalid_argument("orn.cfg: the key '" + key + "' occurs more than once");
    };
    add(file.global);
    for (auto& section : file.sections) add(section);
    return all;
  }
  static void Reload() { OrnCfg::Reload(); }
};

struct OrnCfgAppModuleClass {
  static bool Has(const std::string& key) { return OrnCfg::App().Has(key); }
  static bool GetBool(const std::string& key) { return OrnCfg::App().GetBool(key); }
  static float GetFloat(const std::string& key) { return OrnCfg::App().GetFloat(key); }
  static int32_t GetInt(const std::string& key) { return OrnCfg::App().GetInt(key); }
  static std::string GetString(const std::string& key) { return OrnCfg::App().GetString(key).value_or(""); }
};

struct OrnCfgEditorModuleClass {
  static bool Has(const std::string&) { return false; }
  static std::string GetString(const std::string&) { return {}; }
};

struct OrnCfgBuildModuleClass {
  static bool Has(const std::string&) { return false; }
  static std::string GetString(const std::string&) { return {}; }
};

}  // namespace Tovaro::Orn
