#include "framework/audio/audio_environment.h"

#include <cctype>
#include <stdexcept>

namespace Tovaro::Orn {
namespace {

AudioEnvironment Defaults() {
  AudioEnvironment e;
  e.appValue = [](std::string_view) { return std::optional<std::string>(); };
  e.language = [] { return std::string("en"); };
  e.isChannelInternational = [] { return true; };
  return e;
}

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<std::string> AppValue(std::string_view key) {
  auto& read = AudioEnvironment::Current().appValue;
  return read ? read(key) : std::nullopt;
}

}  // namespace

AudioEnvironment& AudioEnvironment::Current() {
  static AudioEnvironment current = Defaults();
  return current;
}

void AudioEnvironment::Reset() { Current() = Defaults(); }

bool OrnCfgAudioMasterExt::GetBool(std::string_view key) {
  auto text = AppValue(key);
  if (!text) return false;
  std::string t = Trim(*text);
  if (EqualsIgnoreCase(t, "true")) return true;
  if (EqualsIgnoreCase(t, "false")) return false;
  throw std::invalid_argument("the [app] key \"" + std::string(key) + "\" holds \"" + *text +
                              "\", which is not a boolean: write true or false");
}

bool OrnCfgAudioMasterExt::AudioMasterResourcesModeEnabled() { return GetBool("am_resources_mode"); }
bool OrnCfgAudioMasterExt::DisableAudioMasterV2() { return GetBool("disable_audio_master_v2"); }
bool OrnCfgAudioMasterExt::DisplayAudioSubtitles() { return GetBool("am_display_subtitles"); }

std::string OrnCfgAudioMasterExt::AudioAssetBundlePath() {
  auto text = AppValue("am_assetbundle_path");
  return text && !text->empty() ? *text : std::string("app/audio");
}

std::string OrnCfgAudioMasterExt::CodeName() { return AppValue("code_name").value_or(std::string()); }

}  // namespace Tovaro::Orn
