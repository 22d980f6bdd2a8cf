/*
 * Loads JSON manifests into a list and finds the bundle group that a name belongs to. LoadManifest
 * picks a reader on first use, LoadFromLocalPath parses and checks the bytes, and accepted
 * manifests are appended, so load order decides which of two same-named groups a lookup returns.
 * GetConfigData also hands back the manifest's folder, which GetABPath can join with a platform
 * folder and a relative path.
 */
#include "framework/audio/audio_manifest_v1.h"

#include <stdexcept>

#include "engine/assets/app_folders.h"
#include "engine/base/log.h"
#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_manifest_loader.h"
#include "framework/core/io/path_util.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/reflect/reflection_util.h"

namespace Tovaro::Orn {
namespace {

bool Equal(const std::string& a, const std::string& b, bool ignoreCase) {
  if (!ignoreCase) return a == b;
  if (a.size() != b.size()) return false;
  // The unsigned char casts matter: std::tolower is undefined for most negative values, which
  // bytes of non-ASCII names can be where char is signed.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

/// The reader discovery prefers: the first that is not the default one, when there are several.
std::shared_ptr<IAudioManifestLoader> ChooseLoader() {
  auto types = ReflectionUtil::FindSubTypesInAllAssemblies<IAudioManifestLoader>();
  // A single discovered type is not instantiated; the default reader is used instead, as it is
  // when the candidates are all abstract or the default itself.
  if (types.size() >= 2)
    for (auto* t : types)
      if (t->fullName != "Tovaro.Orn.DefaultAudioManifestLoader" && !t->isAbstract)
        return ReflectionUtil::CreateInstance<IAudioManifestLoader>(*t);
  return std::make_shared<DefaultAudioManifestLoader>();
}

}  // namespace

std::shared_ptr<AudioABConfigSubData> AudioABConfigData::GetSubDataByKey(const std::string& lang) const {
  for (auto& s : subDataList)
    if (s && s->key == lang) return s;
  return nullptr;
}

void AudioManifest::Optimize() {
  // GetConfigData compares the group's own prefix, so this must run before a lookup by prefix. A
  // prefix the group had in the JSON is overwritten, even by an empty one.
  for (auto& g : dataList)
    if (g) g->prefix = prefix;
}

AudioManifestManagerOld::AudioManifestManagerOld() {
  LoadManifest(PathUtil::Build(clay::AppFolders::StreamingAssetsPath(), AudioAssetBundleUtil::DEFAULT_ROOT(),
                               AudioAssetBundleUtil::AUDIO_MANIFEST_FILE_NAME));
}

void AudioManifestManagerOld::LoadManifest(const std::string& path) {
  if (!_loader) _loader = ChooseLoader();
  if (!_loader) return;
  if (auto manifest = LoadFromLocalPath(path, *_loader)) _manifestList.push_back(std::move(manifest));
}

std::shared_ptr<AudioManifest> AudioManifestManagerOld::LoadFromLocalPath(const std::string& path,
                                                                          IAudioManifestLoader& loader) {
  auto bytes = loader.Load(path);
  if (bytes.empty()) {
    clay::LogInfo("无法读取到有效的audio manifest v1内容。");
    return nullptr;
  }
  std::shared_ptr<AudioManifest> manifest;
  try {
    auto json =
        KQJson::Deserialize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (json) manifest = std::make_shared<AudioManifest>(json->To<AudioManifest>());
  } catch (const std::exception& e) {
    clay::Log(clay::LogLevel::Exception, e.what());
    manifest = nullptr;
  }
  if (!manifest || manifest->dataList.empty()) {
    clay::LogError("读取到的manifest不是有效的json字符串");
    return nullptr;
  }
  // For "/data/audio/audiomanifest.bin" the folder is "/data/audio". With no slash, or just one at
  // index 0, it is left empty, and GetABPath throws for an empty folder.
  if (auto slash = path.find_last_of('/'); slash != std::string::npos && slash > 0)
    manifest->baseUrl = path.substr(0, slash);
  else
    manifest->baseUrl.clear();
  manifest->Optimize();
  return manifest;
}

std::shared_ptr<AudioABConfigData> AudioManifestManagerOld::GetConfigData(const std::string& name,
                                                                          const std::string& prefix,
                                                                          std::string& baseUrl,
                                                                          bool ignoreCase) const {
  // An empty prefix skips the prefix test. baseUrl receives the manifest's folder, not the group's
  // own baseUrl field, and is cleared on a miss so that the caller keeps no old value.
  for (auto& m : _manifestList)
    for (auto& g : m->dataList)
      if (g && (prefix.empty() || Equal(g->prefix, prefix, ignoreCase)) && Equal(g->name, name, ignoreCase)) {
        baseUrl = m->baseUrl;
        return g;
      }
  clay::LogError("找不到合适的AudioABConfigData by name: {}", name);
  baseUrl.clear();
  return nullptr;
}

// Matches by address, so the pointer has to come from a manifest in this list; an equal copy is
// not found.
std::shared_ptr<AudioABConfigData> AudioManifestManagerOld::GetConfigDataBySubData(
    const AudioABConfigSubData* subData) const {
  for (auto& m : _manifestList)
    for (auto& g : m->dataList)
      if (g)
        for (auto& s : g->subDataList)
          if (s.get() == subData) return g;
  return nullptr;
}

std::string AudioAssetBundleUtil::DEFAULT_ROOT() { return OrnCfgAudioMasterExt::AudioAssetBundlePath(); }

std::string AudioAssetBundleUtil::ABPathForAssetBundle() { return clay::AppFolders::StreamingAssetsPath(); }

std::string AudioAssetBundleUtil::GetABPath(const std::string& baseUrlIn, const std::string& relativePath) {
  if (baseUrlIn.empty()) throw std::invalid_argument("baseUrl");
  std::string baseUrl = baseUrlIn;
  if (baseUrl[0] == '~') {
    // "~/app/audio" and "~app/audio" both lie under the package's assets, never at the file system's root.
    size_t rest = baseUrl.size() > 1 && baseUrl[1] == '/' ? 2 : 1;
    baseUrl = PathUtil::Build(ABPathForAssetBundle(), baseUrl.substr(rest));
  }
  // Whatever is not iOS uses the android folder: "~app/audio" with "bgm.bundle" becomes the
  // streaming-assets folder followed by app/audio/android/bgm.bundle.
  std::string platform = BasicEntry::Ins().IsIOSPlatform() ? "ios" : "android";
  return PathUtil::Build(baseUrl, platform, relativePath);
}

}  // namespace Tovaro::Orn
