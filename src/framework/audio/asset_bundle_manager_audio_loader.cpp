#include "framework/audio/asset_bundle_manager_audio_loader.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "framework/audio/am_protocol_util.h"
#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_manifest_v2.h"

namespace Tovaro::Orn {

std::string AssetBundleManagerAudioLoader::OldKeyMessage() {
  return "当前key使用了并未使用\"am://\"协议,旧的路径key已经被弃用";
}

AudioClipPtr AssetBundleManagerAudioLoader::Load(const std::string& key) {
  return Load(key, CurrentAudioLanguage());
}

AudioClipPtr AssetBundleManagerAudioLoader::Load(const std::string& key, const std::string& lang) {
  if (key.empty()) {
    clay::LogError("参数key为空");
    return nullptr;
  }
  if (!AMProtocolUtil::HasScheme(key)) throw std::invalid_argument(OldKeyMessage());
  auto parts = AMProtocolUtil::Resolve(key);
  if (!parts) {
    clay::LogError("检测到不合法的key:{}", key);
    return nullptr;
  }
  auto code = parts->codeName && !parts->codeName->empty() ? parts->codeName : _codeName;
  auto& index = AudioManifestManagerV2::Ins();
  auto path = index.GetFilePath(code, parts->bundleName, parts->fileName, lang);
  // A file the index does not know gives null without a message from here.
  if (!path || path->empty()) return nullptr;
  auto clip = index.Catalog()->LoadClip(*path);
  if (!clip) clay::LogError("无法从ResourcesManager中加载正确的AudioClip,路径：{}", *path);
  return clip;
}

void AssetBundleManagerAudioLoader::Load(const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError(
      "AssetBundleManagerAudioLoader is not an asynchronous loader; use Load(key)");
}

void AssetBundleManagerAudioLoader::Load(const std::string&, const std::string&,
                                         std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError(
      "AssetBundleManagerAudioLoader is not an asynchronous loader; use Load(key)");
}

bool AssetBundleManagerAudioLoader::IsLocalizedKey(const std::string& key) const {
  auto parts = AMProtocolUtil::Resolve(key);
  if (!parts) return false;
  // The same fallback as in Load, so both ask about the same bundle.
  auto code = parts->codeName && !parts->codeName->empty() ? parts->codeName : _codeName;
  return AudioManifestManagerV2::Ins().IsLocalizedBundle(code, parts->bundleName);
}

}  // namespace Tovaro::Orn
