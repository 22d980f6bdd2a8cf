/*
 * Answers the audio system's questions about its surroundings from the app configuration and from
 * two replaceable functions. Switches are read from the configuration at each call, while the
 * functions live in one shared instance.
 */
#include "framework/audio/audio_environment.h"

#include "framework/audio/audio_master.h"
#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Orn {
namespace {

AudioEnvironment Defaults() {
  AudioEnvironment e;
  e.language = [] { return BasicEntryInternalExt::GetLanguage(); };
  e.isChannelInternational = [] { return BasicEntryInternalExt::IsChannelInternational(); };
  return e;
}

}  // namespace

AudioEnvironment& AudioEnvironment::Current() {
  static AudioEnvironment current = Defaults();
  return current;
}

// Assigns into the same static object, so references taken from Current() stay valid and see the
// defaults.
void AudioEnvironment::Reset() { Current() = Defaults(); }

bool OrnCfgAudioMasterExt::AudioMasterResourcesModeEnabled(const OrnCfg::AppClass& app) {
  return app.GetBool("am_resources_mode");
}

bool OrnCfgAudioMasterExt::DisableAudioMasterV2(const OrnCfg::AppClass& app) {
  return app.GetBool("disable_audio_master_v2");
}

bool OrnCfgAudioMasterExt::DisplayAudioSubtitles(const OrnCfg::AppClass& app) {
  return app.GetBool("am_display_subtitles");
}

std::string OrnCfgAudioMasterExt::AudioAssetBundlePath() {
  auto text = OrnCfg::App().GetString("am_assetbundle_path");
  return text && !text->empty() ? *text : std::string("app/audio");
}

std::string CurrentAudioLanguage() {
  // An installed provider wins even when it returns an empty string. The "en" fallback applies
  // only when the language function is unset, as calling an empty std::function would throw.
  if (auto& key = AudioMaster::LocalizedKey()) return key->GetKey();
  auto& language = AudioEnvironment::Current().language;
  return language ? language() : std::string("en");
}

}  // namespace Tovaro::Orn
