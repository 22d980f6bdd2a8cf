/*
 * Sorts the catalog's audio bundles into an in-memory index and resolves code name, bundle, file
 * and language to an asset path. GetFilePath builds the index when there is none;
 * LoadAudioManifest sends each audio bundle name to ReadPlain or ReadLocalized, which split it
 * into parts and file its assets. On a name clash the earlier bundle stays and the later one is
 * logged and dropped. SetCatalog discards the index, so the next GetFilePath builds it from the
 * new catalog.
 */
#include "framework/audio/audio_manifest_v2.h"

#include <algorithm>
#include <regex>

#include "engine/base/log.h"
#include "framework/core/config/orn_cfg_ext.h"

namespace Tovaro::Orn {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::optional<std::string> LowerOpt(const std::optional<std::string>& s) {
  // None and an empty string stay distinct, and GetManifestByCodeName compares exactly, so an
  // empty code name does not find the entry without one.
  if (!s || s->empty()) return s;
  return Lower(*s);
}

std::string FileNameWithoutExtension(const std::string& path) {
  // Without a slash, npos + 1 wraps to 0 and the whole string is kept. Just the last extension
  // goes: "a/hit.01.wav" becomes "hit.01".
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

void Fill(FileTable& files, const std::vector<std::string>& assets) {
  // emplace keeps an existing entry, so of "a/hit.wav" and "b/hit.ogg" the first listed owns
  // "hit".
  for (auto& path : assets) files.emplace(FileNameWithoutExtension(path), path);
}

// Finds or appends the entry for a code name. The reference points into ManifestDataList and holds
// until another entry is appended.
AudioManifestData& DataOf(AudioManifestV2& manifest, const std::optional<std::string>& codeName) {
  if (auto* d = manifest.GetManifestByCodeName(codeName)) return *d;
  manifest.ManifestDataList.push_back({codeName, {}});
  return manifest.ManifestDataList.back();
}

std::optional<std::string> DefaultCodeName() {
  if (!OrnConfExtTovaroEntry::IsCodeNameValid()) return std::nullopt;
  return OrnConfExtTovaroEntry::CodeName();
}

}  // namespace

AudioAssetBundleData* AudioManifestData::GetAssetBundleByName(const std::string& name) {
  for (auto& b : AssetBundles)
    if (b.Name == name) return &b;
  return nullptr;
}

AudioManifestData* AudioManifestV2::GetManifestByCodeName(const std::optional<std::string>& codeName) {
  for (auto& d : ManifestDataList)
    if (d.CodeName == codeName) return &d;
  return nullptr;
}

AudioManifestManagerV2::AudioManifestManagerV2()
    : _catalog(std::make_shared<BuiltinAudioBundles>(DefaultCodeName())) {}

void AudioManifestManagerV2::SetCatalog(std::shared_ptr<IAudioBundleCatalog> catalog) {
  _catalog = std::move(catalog);
  _manifest.reset();
}

std::optional<std::vector<std::string>> AudioManifestManagerV2::AssetsOf(const std::string& name) {
  auto assets = _catalog->Assets(name);
  if (!assets) clay::LogError("名为：{}的AssetBundle信息不存在", name);
  return assets;
}

void AudioManifestManagerV2::LoadAudioManifest() {
  if (!_catalog || !_catalog->IsReady()) return;
  auto manifest = std::make_unique<AudioManifestV2>();
  for (auto& name : _catalog->BundleNames()) {
    // rfind at position 0 is a starts-with test. "audio_master2/bgm" passes it but is dropped
    // later, because the patterns need a slash right after "audio_master".
    if (name.rfind("audio_master", 0) != 0 || name == "audio_master/__exclude__") continue;
    if (name.find('$') != std::string::npos)
      ReadLocalized(*manifest, name);
    else
      ReadPlain(*manifest, name);
  }
  _manifest = std::move(manifest);
}

void AudioManifestManagerV2::ReadPlain(AudioManifestV2& manifest, const std::string& name) {
  static const std::regex kOne(R"(audio_master\/(.+))");
  static const std::regex kTwo(R"(audio_master\/(.+)\/(.+))");
  std::smatch m;
  std::optional<std::string> code;
  std::string bundle;
  // The slash count picks the form, since the greedy patterns alone would accept extra slashes:
  // "audio_master/bgm" has one and no code name, "audio_master/cn/bgm" has two and gives code cn,
  // bundle bgm. Other counts are ignored.
  auto slashes = std::count(name.begin(), name.end(), '/');
  if (slashes == 1 && std::regex_search(name, m, kOne)) {
    bundle = m[1].str();
  } else if (slashes == 2 && std::regex_search(name, m, kTwo)) {
    code = m[1].str();
    bundle = m[2].str();
  } else {
    return;
  }
  auto& data = DataOf(manifest, code);
  if (data.GetAssetBundleByName(bundle)) {
    clay::LogError("{}已经存在，放弃重复的assetbundle", name);
    return;
  }
  auto assets = AssetsOf(name);
  if (!assets) return;
  AudioAssetBundleData b;
  b.Name = bundle;
  Fill(b.Files, *assets);
  data.AssetBundles.push_back(std::move(b));
}

void AudioManifestManagerV2::ReadLocalized(AudioManifestV2& manifest, const std::string& name) {
  static const std::regex kTwo(R"(audio_master\/(.+)\/(.+))");
  static const std::regex kThree(R"(audio_master\/(.+)\/(.+)\/(.+))");
  std::smatch m;
  std::optional<std::string> code;
  std::string bundle, lang;
  auto slashes = std::count(name.begin(), name.end(), '/');
  if (slashes == 2 && std::regex_search(name, m, kTwo)) {
    // For "audio_master/$voice/en" the first group is "$voice"; substr(1) takes off the "$", which
    // must lead this segment, leaving bundle voice and language en.
    bundle = m[1].str().substr(1);
    lang = m[2].str();
  } else if (slashes == 3 && std::regex_search(name, m, kThree)) {
    code = m[1].str();
    bundle = m[2].str().substr(1);
    lang = m[3].str();
  } else {
    return;
  }
  auto& data = DataOf(manifest, code);
  AudioAssetBundleData* b = data.GetAssetBundleByName(bundle);
  // The bundle is entered before its assets are read, so it stays in the index even when they are
  // missing. b points into AssetBundles, which must not grow while b is in use.
  if (!b) {
    data.AssetBundles.push_back({bundle, true, {}, {}});
    b = &data.AssetBundles.back();
  } else if (!b->IsLocalized) {
    clay::LogError("找到相同Assetbundle Name却不是多语言AssetBundle: {}", b->Name);
    return;
  }
  // Checked before LocalizedFiles[lang] creates the table below; otherwise Fill would merge two
  // bundles' files into one language.
  if (b->LocalizedFiles.count(lang)) {
    clay::LogError("{}已经存在，放弃重复的assetbundle", name);
    return;
  }
  auto assets = AssetsOf(name);
  if (!assets) return;
  Fill(b->LocalizedFiles[lang], *assets);
}

std::optional<std::string> AudioManifestManagerV2::GetFilePath(std::optional<std::string> codeName,
                                                               std::string bundleName, std::string fileName,
                                                               std::optional<std::string> lang) {
  if (!_manifest) LoadAudioManifest();
  if (!_manifest) {
    clay::LogError(
        "读取AudioManifest失败. 可能是:\n1. 过早执行加载行为.\n2. "
        "AssetBundleManager有问题导致无法读取到有效数据.");
    return std::nullopt;
  }
  codeName = LowerOpt(codeName);
  if (!bundleName.empty()) bundleName = Lower(bundleName);
  lang = LowerOpt(lang);
  fileName = Lower(fileName);
  auto* data = _manifest->GetManifestByCodeName(codeName);
  if (!data) {
    clay::LogError("没有找到相关的ManifestData, CodeName: {}", codeName.value_or(""));
    return std::nullopt;
  }
  auto* bundle = data->GetAssetBundleByName(bundleName);
  if (!bundle) {
    clay::LogError("没有在名为{}的manifest中找到相关bundle: {}", codeName.value_or(""), bundleName);
    return std::nullopt;
  }
  auto missingFile = [&] {
    clay::LogInfo("在bundle\"{}\"没有找到名为：\"{}\"的文件.", bundleName, fileName);
    return std::nullopt;
  };
  if (!bundle->IsLocalized) {
    auto it = bundle->Files.find(fileName);
    if (it == bundle->Files.end()) return missingFile();
    return it->second;
  }
  // No language is treated like an unknown one: a localized bundle has no fallback.
  auto files = lang ? bundle->LocalizedFiles.find(*lang) : bundle->LocalizedFiles.end();
  if (files == bundle->LocalizedFiles.end()) {
    clay::LogInfo("在bundle\"{}\"没有找到相关语言\"{}\"配置.", bundleName, lang.value_or(""));
    return std::nullopt;
  }
  auto it = files->second.find(fileName);
  if (it == files->second.end()) return missingFile();
  return it->second;
}

bool AudioManifestManagerV2::IsLocalizedBundle(const std::optional<std::string>& codeName,
                                               const std::string& bundleName) {
  if (!_manifest) return false;
  auto* data = _manifest->GetManifestByCodeName(LowerOpt(codeName));
  if (!data) return false;
  auto* bundle = data->GetAssetBundleByName(Lower(bundleName));
  return bundle && bundle->IsLocalized;
}

}  // namespace Tovaro::Orn
