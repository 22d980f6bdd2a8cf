#pragma once
// The application's build-time switches: the INI text "orn.cfg" in the application's assets, read once on
// first use through the loader chosen by type, and offered through typed getters on its [app] section.
// When the file cannot be read or parsed, the configuration is empty and every key reads as absent.
//
//   if (OrnCfg::App().GetBool("has_ad")) ShowBanner();
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/ini.h"

namespace Tovaro::Orn {

/// Reads the whole configuration text; null when there is none.
class IOrnCfgLoader {
 public:
  virtual ~IOrnCfgLoader() = default;
  virtual std::optional<std::string> Load() = 0;
};

class OrnCfg {
 public:
  static constexpr const char* BUILD_EXPORT_PATH = "orn.cfg";

  /// A view of one section; a missing section has every key absent.
  class ConfClass {
   public:
    ConfClass(std::shared_ptr<const clay::IniFile> ini, std::string sectionName)
        : _ini(std::move(ini)), _sectionName(std::move(sectionName)) {}
    /// The section's keys; null when the section is missing.
    const clay::IniSection* Raw() const { return _ini->FindSection(_sectionName); }
    /// The value text; null when absent.
    std::optional<std::string> GetString(std::string_view key) const;
    bool Has(std::string_view key) const { return GetString(key).has_value(); }
    /// Absent: false. "true" or "false" in any letter case, white space around allowed; any other text
    /// raises std::invalid_argument naming the key.
    bool GetBool(std::string_view key) const;
    /// Absent: 0. Text that is no 32-bit integer raises std::invalid_argument or std::out_of_range.
    int32_t GetInt(std::string_view key) const;
    /// Absent: 0. Text that is no number raises std::invalid_argument.
    float GetFloat(std::string_view key) const;

   private:
    std::shared_ptr<const clay::IniFile> _ini;
    std::string _sectionName;
  };

  class AppClass : public ConfClass {
   public:
    static constexpr const char* SECTION_NAME = "app";
    explicit AppClass(std::shared_ptr<const clay::IniFile> ini) : ConfClass(std::move(ini), SECTION_NAME) {}
  };

  static OrnCfg& Ins();
  /// Reads the file again; later App reads see the new values.
  static void Reload();
  static const clay::IniFile& RawFile();
  /// The file's text as loaded; empty when there was none.
  static const std::string& RawContent();
  static const AppClass& App();

 private:
  OrnCfg();
  std::shared_ptr<const clay::IniFile> _ini;
  std::string _raw;
  std::unique_ptr<AppClass> _app;
};

}  // namespace Tovaro::Orn
