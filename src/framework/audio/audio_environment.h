#pragma once
// What the sound engine asks of the application: the [app] switches of "orn.cfg" and two platform facts,
// the game language and whether the distribution channel is international. The facts come from the
// platform entry (BasicEntryInternalExt) unless a test puts its own functions here.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/config/orn_cfg.h"

namespace Tovaro::Orn {

struct AudioEnvironment {
  /// The current game language code ("en", "zh", "zht" ...).
  std::function<std::string()> language;
  std::function<bool()> isChannelInternational;

  static AudioEnvironment& Current();
  /// Back to the platform entry (between tests and runs).
  static void Reset();
};

/// The audio system's [app] switches. A switch whose text is not a boolean throws std::invalid_argument
/// naming the key (OrnCfg::ConfClass::GetBool); an absent one is false.
struct OrnCfgAudioMasterExt {
  /// "am_resources_mode": the default loader reads the built-in resources.
  static bool AudioMasterResourcesModeEnabled(const OrnCfg::AppClass& app);
  static bool AudioMasterResourcesModeEnabled() { return AudioMasterResourcesModeEnabled(OrnCfg::App()); }
  /// "disable_audio_master_v2": the first manifest version and its bundle loader.
  static bool DisableAudioMasterV2(const OrnCfg::AppClass& app);
  static bool DisableAudioMasterV2() { return DisableAudioMasterV2(OrnCfg::App()); }
  /// "am_display_subtitles": every sound that starts shows its subtitle.
  static bool DisplayAudioSubtitles(const OrnCfg::AppClass& app);
  static bool DisplayAudioSubtitles() { return DisplayAudioSubtitles(OrnCfg::App()); }
  /// "am_assetbundle_path": the folder of the first-version manifest; "app/audio" when absent or empty.
  static std::string AudioAssetBundlePath();
};

/// The language the loaders use when a load names none: the installed provider's, else the platform's.
std::string CurrentAudioLanguage();

}  // namespace Tovaro::Orn
