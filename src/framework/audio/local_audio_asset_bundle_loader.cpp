/*
 * Finds audio clips in bundle files on disk, synchronously. A key is split into code name, group
 * and file name, GetConfigSubDataByProtocol looks the group up in the shared manifest manager and
 * picks an entry for the language, BundleFor opens or reuses that entry's bundle, and Load
 * searches the bundle's paths for the file name. Open bundles sit in _cachedAssetBundles, which
 * the unload calls shrink.
 */
#include "framework/audio/local_audio_asset_bundle_loader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "framework/audio/am_protocol_util.h"
#include "framework/audio/asset_bundle_manager_audio_loader.h"
#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_master.h"

namespace Tovaro::Orn {
namespace {

bool EqualIgnoreCase(const std::string& a, const std::string& b) {
  return clay::ToLowerAscii(a) == clay::ToLowerAscii(b);
}

}  // namespace

AudioClipPtr LocalAudioAssetBundleLoader::Load(const std::string& key) {
  return Load(key, CurrentAudioLanguage());
}

// Returns a partly filled result on failure: a null subData is the sign that nothing was found,
// while bundleName and fileName stay set for the caller's log messages.
LocalAudioAssetBundleLoader::Resolved LocalAudioAssetBundleLoader::GetConfigSubDataByProtocol(
    const std::string& protocol, const std::string& lang) const {
  Resolved r;
  auto parts = AMProtocolUtil::Resolve(protocol);
  if (!parts) {
    clay::LogError("检测到不合法的key");
    return r;
  }
  // A two-part key belongs to this loader's product.
  std::string code = parts->codeName ? *parts->codeName : _codeName.value_or("");
  r.bundleName = parts->bundleName;
  r.fileName = parts->fileName;
  auto& manager = AudioMaster::ManifestManager();
  std::shared_ptr<AudioABConfigData> group;
  if (manager)
    group = manager->GetConfigData(r.bundleName, code, r.baseUrl, true);
  else
    clay::LogError("找不到合适的AudioABConfigData by name: {}", r.bundleName);
  if (!group) {
    clay::LogError("找不到名为:{}的音频配置组", r.bundleName);
    return r;
  }
  // For a group that is not localized the language is ignored and the first entry serves. An empty
  // list leaves subData null, which BundleFor answers with null.
  if (!group->isLocalizedData) {
    if (!group->subDataList.empty()) r.subData = group->subDataList.front();
    return r;
  }
  // Set before the lookup, so a group still reports itself as localized when it has no entry for
  // this language. Load chooses its error message by this flag.
  r.isLocalizedData = true;
  r.subData = group->GetSubDataByKey(lang);
  if (!r.subData) clay::LogError("找不到音频配置组:{}下名为:{}的subData", r.bundleName, lang);
  return r;
}

std::shared_ptr<clay::Bundle> LocalAudioAssetBundleLoader::BundleFor(const Resolved& r) {
  if (!r.subData) return nullptr;
  // The bundle URL is the cache key, so entries that share a URL share one open bundle.
  for (auto& c : _cachedAssetBundles)
    if (c.subData->assetBundleUrl == r.subData->assetBundleUrl) return c.assetBundle;
  std::string path = AudioAssetBundleUtil::GetABPath(r.baseUrl, r.subData->assetBundleUrl);
  // A failed open is logged and turned into null. Nothing is cached then, so the next request
  // tries the file again.
  try {
    auto bundle = clay::Bundle::Open(path);
    _cachedAssetBundles.push_back({r.subData, bundle});
    return bundle;
  } catch (const std::exception&) {
    clay::LogError("无法加载路径为: {}的AssetBundle", path);
    clay::LogError("没有对应的AssetBundle被找到: {}", r.subData->assetBundleUrl);
    return nullptr;
  }
}

AudioClipPtr LocalAudioAssetBundleLoader::Load(const std::string& key, const std::string& lang) {
  if (key.empty()) {
    clay::LogError("参数key为空");
    return nullptr;
  }
  // A key without the scheme is treated as a caller's error and throws, while a clip that can't be
  // found gives null.
  if (!AMProtocolUtil::HasScheme(key))
    throw std::invalid_argument(AssetBundleManagerAudioLoader::OldKeyMessage());
  Resolved r = GetConfigSubDataByProtocol(key, lang);
  auto bundle = BundleFor(r);
  if (!bundle) return nullptr;
  // The clip is the bundle's asset whose file name, without extension, is the key's file name.
  std::string wanted = clay::ToLowerAscii(r.fileName);
  // Only the wanted name is lowered here, so a match depends on the bundle listing its paths in
  // lower case.
  for (auto& path : bundle->Paths()) {
    // For "assets/bgm/theme.ogg" the stem is "theme.ogg" and the name "theme"; cutting the 4
    // characters between them leaves "assets/bgm/theme" as the asset path. Without a slash, npos +
    // 1 wraps to 0 and the whole path is the stem.
    std::string stem = path.substr(path.find_last_of('/') + 1);
    std::string withoutExt = stem.substr(0, stem.find_last_of('.'));
    if (withoutExt != wanted) continue;
    std::string assetPath = path.substr(0, path.size() - (stem.size() - withoutExt.size()));
    // A matching name that yields no clip does not end the search, as another path may have the
    // same name with a different extension.
    if (auto clip = std::static_pointer_cast<clay::AudioClip>(
            clay::Resources::LoadFromBundle(*bundle, typeid(clay::AudioClip), assetPath)))
      return clip;
  }
  if (r.isLocalizedData)
    clay::LogError("AssetBundle: {}中并没有找到{}语言的名为: {}的音频资源", r.bundleName, lang, r.fileName);
  else
    clay::LogError("AssetBundle: {}中并没有找到名为: {}的音频资源", r.bundleName, r.fileName);
  return nullptr;
}

void LocalAudioAssetBundleLoader::Load(const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("This is not a async loader!");
}

void LocalAudioAssetBundleLoader::Load(const std::string&, const std::string&,
                                       std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("This is not a async loader!");
}

void LocalAudioAssetBundleLoader::TryUnloadAssetBundle(bool, const std::vector<std::string>& names) {
  auto& manager = AudioMaster::ManifestManager();
  // Walks from the back so that erasing an entry does not shift those still to be visited. With
  // three entries i takes the values 2, 1 and 0, and the test before the decrement ends the loop
  // without wrapping.
  for (size_t i = _cachedAssetBundles.size(); i-- > 0;) {
    auto group = manager ? manager->GetConfigDataBySubData(_cachedAssetBundles[i].subData.get()) : nullptr;
    // Without a manager, or when the manifest doesn't know the entry, there is no name to compare
    // and the bundle stays open.
    if (!group) continue;
    bool named =
        std::any_of(names.begin(), names.end(), [&](auto& n) { return EqualIgnoreCase(n, group->name); });
    if (!named) continue;
    // Clips already loaded from it keep playing: they hold their own samples.
    _cachedAssetBundles.erase(_cachedAssetBundles.begin() + std::ptrdiff_t(i));
    clay::LogInfo("已卸载AssetBundle:{}", group->name);
  }
}

// Needs no manifest lookup, so it also drops bundles that unloading by name would have to keep.
void LocalAudioAssetBundleLoader::UnloadAllAssetBundles() { _cachedAssetBundles.clear(); }

}  // namespace Tovaro::Orn
