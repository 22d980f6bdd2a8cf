#pragma once
// Audio bundles from the store's asset packs. When the application ships its audio in asset packs, each
// audio bundle lies as the file "am_bundle" in a pack folder of the streaming assets: "gbundle" (the
// default pack) or "gbundle#lang_<code>" (a language pack). A bundle that may come from a pack is named
//   audio_master/.../$name/<language>
// and only its second-to-last section begins with "$". Loading tries the bundle's own language pack, then
// the first language pack the package holds, then the default pack; the caller then falls back to the
// bundle's normal file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/config/orn_cfg.h"

namespace clay {
class Bundle;
}

namespace Tovaro::Orn {

/// The product layer's side of the asset packs.
class IGoogleBundleExtensionHelper {
 public:
  virtual ~IGoogleBundleExtensionHelper() = default;
  /// The pack path of the same bundle in the first language pack the package holds; empty for none.
  virtual std::string GetFirstLangPath(const std::string& originPath) = 0;
  virtual std::string GetTraditionalChineseFolderName() = 0;
};

/// The current language code, which names the folder of the spoken download tips.
class LanguageHelper {
 public:
  virtual ~LanguageHelper() = default;
  virtual std::string GetLanguage() = 0;
};

struct GoogleBundleExtension {
  static constexpr std::string_view BUNDLE_NAME = "gbundle";
  static constexpr std::string_view kBundleFileName = "am_bundle";
  /// Installed by the product layer during its start-up.
  static inline std::shared_ptr<IGoogleBundleExtensionHelper> Helper;

  /// The [app] flag "am_google_bundle_enabled".
  static bool GBundleEnabled(const OrnCfg::AppClass& app);
  /// The [app] value "am_google_bundle_lang_prefix", else "$".
  static std::string LocalizedPrefix();

  static bool IsPathValid(const std::string& path);
  /// `sections` receives the name's "/"-separated sections when it is valid.
  static bool IsPathValid(const std::string& path, std::vector<std::string>& sections);
  /// Null when no pack holds the bundle (each miss logged).
  static std::shared_ptr<clay::Bundle> LoadAssetBundleFromPath(const std::string& path);

  /// The pack file path of the bundle's sections; replaces "$" in the second-to-last section of
  /// `sections` by the localized prefix (in place, as callers rely on).
  static std::string StitchPath(std::vector<std::string>& sections, bool useDefault);
  /// StitchPath of a valid name's sections; empty for an invalid name.
  static std::string ConvertPath(const std::string& path);
  /// The path inside the packs, without the streaming-assets folder.
  static std::string GetEditorPath(std::vector<std::string>& sections);
  /// The asset path with its language section (the second-to-last) back in the game's scheme ("zh" is
  /// "zht"), so that asset names inside pack bundles keep the game's language codes.
  static std::string ConvertLangByPath(const std::string& path);

  /// The game's language code in the packs' scheme: "zht" is "zh", "id" is "in".
  static std::string ConvertLang(const std::string& lang);
  static std::string ReverseConvertLang(const std::string& lang);

 private:
  static std::string StitchPath(std::vector<std::string>& sections, bool useDefault, bool editor);
};

}  // namespace Tovaro::Orn
