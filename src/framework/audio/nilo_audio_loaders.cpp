/*
 * Wraps two bundle loaders with language fallbacks. LoadClipByKey holds the shared step, trying
 * the requested language and then "zh" for "zht", and relies on LoadAudio and
 * CheckIsLocalizedAudio from the concrete loader. NiloAssetBundleAudioLoader adds a last try in
 * "en"; the callback overloads throw, since both loaders are synchronous.
 */
#include "framework/audio/nilo_audio_loaders.h"

#include "framework/audio/am_protocol_util.h"
#include "framework/audio/audio_environment.h"

namespace Tovaro::Orn::Internal {

AudioClipPtr NiloAudioLoaderBase::LoadClipByKey(const std::string& key, const std::string& lang) {
  if (key.empty()) return nullptr;
  auto clip = LoadAudio(key, lang);
  // The second try is made only for localized keys, as another language changes nothing for the
  // rest.
  if (!clip && CheckIsLocalizedAudio(key) && lang == "zht") return LoadAudio(key, "zh");
  return clip;
}

AudioClipPtr NiloAssetBundleAudioLoader::LoadAudio(const std::string& key, const std::string& lang) {
  return _innerLoader.Load(key, lang);
}

bool NiloAssetBundleAudioLoader::CheckIsLocalizedAudio(const std::string& key) {
  // Keys that are empty or have no scheme are answered here and don't reach the inner loader.
  if (key.empty() || !AMProtocolUtil::HasScheme(key)) return false;
  return _innerLoader.IsLocalizedKey(key);
}

AudioClipPtr NiloAssetBundleAudioLoader::Load(const std::string& key) {
  return Load(key, CurrentAudioLanguage());
}

AudioClipPtr NiloAssetBundleAudioLoader::Load(const std::string& key, const std::string& lang) {
  auto clip = LoadClipByKey(key, lang);
  auto& international = AudioEnvironment::Current().isChannelInternational;
  // The hook may be unset, so it is tested before it is called. For a localized key on an
  // international channel, "zht" is tried first, then "zh", then "en".
  if (!clip && CheckIsLocalizedAudio(key) && international && international()) return LoadAudio(key, "en");
  return clip;
}

void NiloAssetBundleAudioLoader::Load(const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("NiloAssetBundleAudioLoader is not an asynchronous loader; use Load(key)");
}

void NiloAssetBundleAudioLoader::Load(const std::string&, const std::string&,
                                      std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("NiloAssetBundleAudioLoader is not an asynchronous loader; use Load(key)");
}

AudioClipPtr NiloAssetBundleAudioLoaderOld::LoadAudio(const std::string& key, const std::string& lang) {
  return _innerLoader.Load(key, lang);
}

bool NiloAssetBundleAudioLoaderOld::CheckIsLocalizedAudio(const std::string& key) {
  // A key without the scheme has no group to look up, so a '$' in it marks it as localized.
  if (!AMProtocolUtil::HasScheme(key)) return key.find('$') != std::string::npos;
  // Only the group's flag is read; whether an entry was found for the current language does not
  // matter.
  return _innerLoader.GetConfigSubDataByProtocol(key, CurrentAudioLanguage()).isLocalizedData;
}

AudioClipPtr NiloAssetBundleAudioLoaderOld::Load(const std::string& key) {
  // Goes no further than the shared fallback: there is no "en" attempt here.
  return LoadClipByKey(key, CurrentAudioLanguage());
}

void NiloAssetBundleAudioLoaderOld::Load(const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError(
      "NiloAssetBundleAudioLoaderOld is not an asynchronous loader; use Load(key)");
}

void NiloAssetBundleAudioLoaderOld::Load(const std::string&, const std::string&,
                                         std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError(
      "NiloAssetBundleAudioLoaderOld is not an asynchronous loader; use Load(key)");
}

std::string NiloAudioLocalizedKey::GetKey() {
  auto& language = AudioEnvironment::Current().language;
  // Falls back to "en" when no language hook is set.
  return language ? language() : std::string("en");
}

}  // namespace Tovaro::Orn::Internal
