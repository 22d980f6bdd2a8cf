/*
 * Builds the content layer's folder paths and server URLs by joining fixed folder names with the
 * platform folder, whose name is the default build type's enumerator. PATH is the root for
 * downloaded files, and the cache folder and the targets of copied built-in files derive from it.
 * Paths are computed afresh at each call; CalCommonURL is the one function here that keeps its
 * result, in CommonUrlName. EscapeURL and UnEscapeURL translate names to the server's doubly
 * escaped form and back.
 */
#include "framework/content/common.h"

#include <boost/describe.hpp>

#include <cctype>

#include "engine/net/url.h"
#include "framework/content/file_helper.h"
#include "framework/content/platform.h"
#include "framework/content/resources_manifest.h"
#include "framework/content/resources_packages.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/io/path_util.h"

namespace Tovaro::Orn {
namespace {

// Visits every described enumerator; the first one with this value gives the name, so a later
// alias with the same value is ignored. A value without an enumerator comes back as its decimal
// number.
template <typename E>
std::string EnumName(E value) {
  std::string name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (name.empty() && d.value == value) name = d.name;
  });
  return name.empty() ? std::to_string(int64_t(value)) : name;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that itself contains `from` is
  // not replaced again.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string ErrorCodeName(emErrorCode code) { return EnumName(code); }
// The result is also a folder name on disk and in URLs, so renaming an emBuildType enumerator
// moves those paths.
std::string BuildTypeName(emBuildType type) { return EnumName(type); }

std::string Common::PATH() {
  return PathUtil::Build(Platform::PERSISTENT_DATA_PATH(), ROOT_FOLDER_NAME, PLATFORM_FOLDER_ROOT_NAME());
}
std::string Common::Build_Path() { return PathUtil::Build(ROOT_FOLDER_NAME, PLATFORM_FOLDER_ROOT_NAME()); }
std::string Common::INITIAL_PATH() {
  return Platform::STREAMING_ASSETS_PATH() + "/app/AssetBundle/" + PLATFORM_FOLDER_ROOT_NAME();
}
std::string Common::CACHE_PATH() { return PATH() + "/Cache"; }
std::string Common::DOWNLOADCACHE_FILE_PATH() { return CACHE_PATH() + "/DownloadCache.cfg"; }

std::string Common::GetFileFullName(std::string_view file) { return PATH() + "/" + std::string(file); }
std::string Common::GetInitialFileFullName(std::string_view file) {
  return INITIAL_PATH() + "/" + std::string(file);
}
std::string Common::GetCacheFileFullName(std::string_view file) {
  return CACHE_PATH() + "/" + std::string(file);
}

void Common::StartCopyFile(const std::string& src, const std::string& dest) {
  FileHelper::CopyStreamingAssetsToFile(src, dest);
}
clay::Routine Common::StartCopyFileAsync(std::string src, std::string dest) {
  return FileHelper::CopyStreamingAssetsToFileAsync(std::move(src), std::move(dest));
}
// The same relative name is used on both sides, so a file in a subfolder keeps its place below the
// persistent folder.
clay::Routine Common::StartCopyInitialFile(const std::string& localName) {
  return StartCopyFileAsync(GetInitialFileFullName(localName), GetFileFullName(localName));
}

std::string Common::CalcAssetBundleDownloadURL(std::string_view url) {
  std::string out(url);
  // The empty test must come first, because back() on an empty string is undefined; an empty `url`
  // yields "/AssetBundle/Android/".
  if (out.empty() || out.back() != '/') out += '/';
  return out + std::string(ROOT_FOLDER_NAME) + "/" + PLATFORM_FOLDER_ROOT_NAME() + "/";
}

std::string Common::CalCommonURL(std::string_view baseName) {
  std::string segment =
      OrnCfg::App().GetString("common_url_segment").value_or(std::string(kDefaultCommonUrlSegment));
  std::string url = "/Public/" + segment + "/" + std::string(baseName);
  // The text starts with "/Public/", so back() always has a character to read. An empty base name
  // already ends in a slash and gets no second one.
  if (url.back() != '/') url += '/';
  CommonUrlName = url + std::string(ROOT_FOLDER_NAME) + "/" + PLATFORM_FOLDER_ROOT_NAME() + "/";
  return CommonUrlName;
}

std::string Common::EscapeURL(std::string_view urlName) {
  std::string text = clay::Url::Escape(clay::Url::Escape(urlName));
  // A slash has become "%2f" and then "%252f" by now. This must run before the upper-casing below,
  // after which the lower-case search would miss it.
  ReplaceAll(text, "%252f", "/");
  // A byte escaped twice reads "%25" and two hex digits; the server expects them upper-case.
  for (size_t at = 0; (at = text.find("%25", at)) != std::string::npos;) {
    // The sequence is five characters long, as in "%25c3", which becomes "%25C3"; the size test
    // keeps a "%25" at the end of the text from being read past.
    if (at + 5 <= text.size() && IsWordChar(text[at + 3]) && IsWordChar(text[at + 4])) {
      text[at + 3] = char(std::toupper(static_cast<unsigned char>(text[at + 3])));
      text[at + 4] = char(std::toupper(static_cast<unsigned char>(text[at + 4])));
      at += 5;
    } else {
      at += 3;
    }
  }
  return text;
}

std::string Common::UnEscapeURL(std::string_view urlName) {
  std::string text(urlName);
  // Plain slashes are put back into escaped form first, so that both unescape passes treat them
  // like the rest: "%252f", "%2f", "/".
  ReplaceAll(text, "/", "%252f");
  return clay::Url::Unescape(clay::Url::Unescape(text));
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifest() {
  return std::make_shared<ResourcesManifest>();
}
std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackages() {
  return std::make_shared<ResourcesPackages>();
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifestByPath(const std::string& fullName) {
  auto table = LoadResourcesManifest();
  // The result of Load is dropped and the pointer is never null, so a null test cannot tell the
  // caller that loading failed.
  table->Load(fullName);
  return table;
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackagesByPath(const std::string& fullName) {
  auto table = LoadResourcesPackages();
  table->Load(fullName);
  return table;
}

clay::Reachability AssetBundleUtility::internetReachability() { return clay::Network::Reachability(); }

}  // namespace Tovaro::Orn
