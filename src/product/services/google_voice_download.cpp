/*
 * Reads the list in a voice package folder, copies each listed bundle file into the bundle storage
 * and switches the matching manifest entry to load from there. GetVoiceBundle does this in one
 * pass: a problem with the package as a whole ends the pass, a problem with one entry skips only
 * that entry. Setting BundleFolder or MarkDownloaded replaces the content layer for that step.
 */
#include "product/services/google_voice_download.h"

#include <filesystem>

#include "framework/content/asset_bundle_manager.h"
#include "framework/content/common.h"
#include "framework/content/resources_manifest.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/io/path_util.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

/// A relative path that stays inside the folder it is joined to.
bool StaysInside(const std::string& part, bool allowFolders) {
  // Without folders "a.bundle" passes and "x/a.bundle" fails; with folders "fr/voice" passes and
  // "fr/../.." fails at its ".." piece. Empty text is refused in both modes, so every entry needs
  // a name and a destination.
  if (part.empty()) return false;
  std::filesystem::path p(part);
  // A backslash is an ordinary file-name character to std::filesystem on Android but a separator
  // on Windows, so it is refused before the path is split into pieces.
  if (p.is_absolute() || part.find('\\') != std::string::npos) return false;
  if (!allowFolders && p.has_parent_path()) return false;
  for (auto& piece : p)
    if (piece == ".." || piece == ".") return false;
  return true;
}

std::string StorageFolder() {
  if (GoogleVoiceDownload::BundleFolder) return GoogleVoiceDownload::BundleFolder();
  return Orn::Common::PATH();
}

/// A bundle the manifest lists loads from the bundle folder from now on, not from the built-in set.
void MarkInManifest(const std::string& bundleName) {
  if (GoogleVoiceDownload::MarkDownloaded) return GoogleVoiceDownload::MarkDownloaded(bundleName);
  auto* manager = Orn::AssetBundleManager::Ins();
  // Without a manager, a manifest or a matching entry nothing is marked, and no message is logged.
  if (!manager || !manager->ResourcesManifest()) return;
  if (auto* bundle = manager->ResourcesManifest()->Find(bundleName)) bundle->IsNative = false;
}

}  // namespace

void GoogleVoiceDownload::GetVoiceBundle() {
  Orn::KQJsonPtr reply;
  if (!OpenProtocol::Invoke("business/getSoundPath", &reply)) return;
  std::string folder = reply ? reply->AsText() : std::string();
  if (folder.empty()) {
    ULog::Info("没有国际化语言包");
    return;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Trailing slashes had to go first: filename() of "/data/fr/" is empty, of "/data/fr" it is
  // "fr".
  std::string packageName = std::filesystem::path(folder).filename().string();
  std::string config = Orn::PathUtil::Build(folder, kConfigFile);
  if (!Orn::KQFileUtil::FileExists(config)) {
    ULog::Error("语言配置文件不存在!");
    return;
  }
  std::vector<Data> entries;
  // A config that cannot be read as a list of entries ends the pass before any file has been
  // copied.
  try {
    auto json = Orn::KQJson::Deserialize(Orn::KQFileUtil::ReadAllText(config));
    if (!json || !json->IsList()) return;
    entries = json->AsListOf<Data>();
  } catch (const std::exception& e) {
    ULog::Exception(e);
    return;
  }
  for (auto& entry : entries) {
    // The package comes from outside the game: an entry that would leave its folder is refused.
    if (!StaysInside(entry.name, false) || !StaysInside(entry.dest, true)) {
      ULog::Error("国际化语言包配置有误，已跳过: name '" + entry.name + "', dest '" + entry.dest +
                  "' leaves its folder; names are plain file names and destinations relative folders");
      continue;
    }
    std::string source = folder + "/" + entry.name;
    // With package folder "/data/pkg", name "a.bundle" and dest "fr", the manifest key is
    // "audio_master/fr/pkg" and the file goes to "audio_master/fr/a.bundle" below the storage
    // folder.
    std::string bundleFolder = std::string(kAudioMasterFolder) + "/" + entry.dest;
    std::string bundleName = bundleFolder + "/" + packageName;
    ULog::Info("目标assetbundle:" + bundleName);
    std::string target = StorageFolder() + "/" + bundleFolder + "/" + entry.name;
    ULog::Info("目标assetbundle路径:" + target);
    if (!Orn::KQFileUtil::FileExists(source)) {
      ULog::Error("国际化语言包不存在于:" + source);
      continue;
    }
    if (Orn::KQFileUtil::FileExists(target)) {
      ULog::Info("国际话语言包已存在。");
    } else {
      Orn::KQFileUtil::Copy(source, target, false);
      ULog::Info("国际化语言包已成功拷贝至:" + target);
    }
    // Reached both after a copy and when the target was already there, but not for a missing
    // source, whose manifest entry stays unchanged.
    MarkInManifest(bundleName);
  }
}

}  // namespace Tovaro::Product
