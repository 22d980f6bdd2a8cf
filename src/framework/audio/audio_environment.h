#pragma once
// What the sound engine asks of the application: the [app] switches of the configuration file and two
// platform facts (the game language and whether the distribution channel is international). Start-up
// plugs the configuration and platform services in here; until then no switch is set, the language is
// English and the channel counts as international, as on the default channel.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tovaro::Orn {

struct AudioEnvironment {
  /// The text of an [app] key, or nothing when the key is absent.
  std::function<std::optional<std::string>(std::string_view key)> appValue;
  /// The current game language code ("en", "zh", "zht" ...).
  std::function<std::string()> language;
  std::function<bool()> isChannelInternational;

  static AudioEnvironment& Current();
  /// Back to the defaults above (between tests and runs).
  static void Reset();
};

/// The audio system's [app] switches. A boolean key is absent (false), or "true" or "false" in any letter
/// case with optional white space around; any other text throws std::invalid_argument naming the key.
struct OrnCfgAudioMasterExt {
  /// "am_resources_mode": the default loader reads the built-in resources.
  static bool AudioMasterResourcesModeEnabled();
  /// "disable_audio_master_v2": the first manifest version and its bundle loader.
  static bool DisableAudioMasterV2();
  /// "am_display_subtitles": every sound that starts shows its subtitle.
  static bool DisplayAudioSubtitles();
  /// "am_assetbundle_path": the folder of the first-version manifest; "app/audio" when absent or empty.
  static std::string AudioAssetBundlePath();
  /// "code_name": the product code name; empty when absent.
  static std::string CodeName();

  static bool GetBool(std::string_view key);
};

}  // namespace Tovaro::Orn
