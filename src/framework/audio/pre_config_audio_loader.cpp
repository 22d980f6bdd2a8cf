/*
 * Finds clips in data sets that the master config already holds, so a load is a walk over lists.
 * Resolve turns a key into a set and a clip name, LoadAudio then picks the collection for the
 * language and the clip in it, and CheckIsLocalizedAudio reads the set's flag. The Load forms that
 * return a clip go through the base class's LoadClipByKey. The loader keeps no state of its own,
 * so each call sees the config as it then stands.
 */
#include "framework/audio/pre_config_audio_loader.h"

#include <vector>

#include "framework/audio/audio_dataset.h"
#include "framework/audio/audio_environment.h"

namespace Tovaro::Orn::Internal::Deprecated {
namespace {

struct Address {
  // Shared ownership keeps the set alive while the caller walks it; null means the key did not
  // resolve.
  std::shared_ptr<AudioDataset> set;
  std::string clipKey;
};

/// The data set and clip a key names; no set when it does not resolve.
Address Resolve(const std::string& key) {
  auto* config = AudioMasterConfigLoader::Ins();
  if (!config) return {};
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= key.size()) {
    size_t slash = key.find('/', start);
    std::string part = key.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are dropped, so "/ui//click/" gives the same two parts as "ui/click".
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  auto& sets = config->Datasets();
  std::string id, clip;
  // Parts after the second are ignored: "ui/click/x" resolves to set "ui" and clip "click".
  if (parts.size() >= 2) {
    id = parts[0];
    clip = parts[1];
  } else if (parts.size() == 1 && sets.size() == 1 && sets.front()) {
    id = sets.front()->id;
    clip = parts[0];
  } else {
    return {};
  }
  if (id.empty() || clip.empty()) return {};
  for (auto& s : sets)
    if (s && s->id == id) return {s, clip};
  return {};
}

}  // namespace

AudioClipPtr PreConfigAudioLoader::LoadAudio(const std::string& key, const std::string& lang) {
  auto address = Resolve(key);
  if (!address.set) return nullptr;
  const AudioDataDetailCollection* collection = nullptr;
  // A set that is not localized answers with its first collection, whatever `lang` is; a localized
  // one needs an exact language match.
  for (auto& c : address.set->dataset)
    if (!address.set->isLocalizedDataset || c.lang == lang) {
      collection = &c;
      break;
    }
  if (!collection) return nullptr;
  for (auto& d : collection->clips)
    if (d.key == address.clipKey) return d.val;
  return nullptr;
}

bool PreConfigAudioLoader::CheckIsLocalizedAudio(const std::string& key) {
  auto address = Resolve(key);
  return address.set && address.set->isLocalizedDataset;
}

AudioClipPtr PreConfigAudioLoader::Load(const std::string& key) {
  return LoadClipByKey(key, CurrentAudioLanguage());
}

void PreConfigAudioLoader::Load(const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("this is not a async loader.");
}

void PreConfigAudioLoader::Load(const std::string&, const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("this is not a async loader.");
}

}  // namespace Tovaro::Orn::Internal::Deprecated
