#pragma once
// The [app] switches the framework and the product layer read, each key named in one place.
#include <string>

#include "framework/core/config/orn_cfg.h"

namespace Tovaro::Orn {

struct OrnCfgAppIntiailzierExt {
  /// When true the start-up scene does not wait for AppInitializer::Initialized.
  static bool ManualInitialize(const OrnCfg::AppClass& app) { return app.GetBool("manual_initialize"); }
  static bool ManualInitialize() { return ManualInitialize(OrnCfg::App()); }
};

struct OrnCfgExtOrnSceneLoaderEntry {
  /// "loading_scene_name", or "loading" when it is absent or empty.
  static std::string LoadingSceneName(const OrnCfg::AppClass& app);
  static std::string LoadingSceneName() { return LoadingSceneName(OrnCfg::App()); }
};

struct OrnConfExtTovaroEntry {
  static std::optional<std::string> CodeName(const OrnCfg::AppClass& app) {
    return app.GetString("code_name");
  }
  static std::optional<std::string> CodeName() { return CodeName(OrnCfg::App()); }
  /// False when the code name is absent, empty, or a placeholder in parentheses.
  static bool IsCodeNameValid(const OrnCfg::AppClass& app);
  static bool IsCodeNameValid() { return IsCodeNameValid(OrnCfg::App()); }

  static bool HasAd(const OrnCfg::AppClass& app) { return app.GetBool("has_ad"); }
  static bool IsForKids(const OrnCfg::AppClass& app) { return app.GetBool("is_for_kids"); }
  static bool UGameEnabled(const OrnCfg::AppClass& app) { return app.GetBool("enable_ugame"); }
  static bool OnlineMvPlayerEnabled(const OrnCfg::AppClass& app) {
    return app.GetBool("enable_online_mv_player");
  }
  static bool YoutubeVideoEnabled(const OrnCfg::AppClass& app) { return app.GetBool("enable_youtube_video"); }
  static bool IsFamilyCategory(const OrnCfg::AppClass& app) { return app.GetBool("is_family_category"); }
  static bool IsNotOrnAudio(const OrnCfg::AppClass& app) { return app.GetBool("is_not_orn_audio"); }
  static bool NoNativeAd(const OrnCfg::AppClass& app) { return app.GetBool("disable_native_ad"); }
  static bool DisableNativeADV2(const OrnCfg::AppClass& app) { return app.GetBool("disable_native_ad_v2"); }
  static bool NoTovaroAtAll(const OrnCfg::AppClass& app) { return app.GetBool("no_tovaro"); }
  static bool NoTovaroAtAll() { return NoTovaroAtAll(OrnCfg::App()); }
  static bool IsHubora(const OrnCfg::AppClass& app) { return app.GetBool("hubora"); }
  static bool IsHubora() { return IsHubora(OrnCfg::App()); }
};

}  // namespace Tovaro::Orn
