#include "framework/audio/resource_audio_loader.h"

#include <regex>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "framework/audio/am_protocol_util.h"
#include "framework/audio/asset_bundle_manager_audio_loader.h"
#include "framework/audio/audio_environment.h"

namespace Tovaro::Orn {
namespace {

// `what` must not be empty, or the search would match forever. Each search resumes behind the
// inserted text, so a replacement that itself contains `what` is not expanded again.
std::string ReplaceAll(std::string s, std::string_view what, std::string_view with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}

/// A key or language holding ".." or a leading "/" would reach outside the built-in resources.
bool LeavesResources(const std::string& path) {
  if (path.empty()) return false;
  if (path.front() == '/' || path.front() == '\\') return true;
  size_t start = 0;
  // Whole segments are compared, split at either kind of slash: "ui/../x" is refused, while
  // "ui/a..b" passes.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (path.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
      return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

AudioClipPtr LoadResourceClip(const std::string& path) {
  if (LeavesResources(path)) {
    clay::LogError("The audio path '{}' leaves the built-in resources; give a path inside them", path);
    return nullptr;
  }
  // Asking only for what exists keeps a probe of several extensions from reporting each miss.
  if (!clay::Resources::Exists(typeid(clay::AudioClip), path)) return nullptr;
  return clay::Resources::Load<clay::AudioClip>(path);
}

/// The key without its first segment (a code name, or the bundle of a two-part key).
std::string RelativePath(const std::string& key) {
  static const std::regex kPattern("am://(.+?)/(.+)");
  std::smatch m;
  if (!std::regex_search(key, m, kPattern)) throw std::invalid_argument("不合法的协议");
  return m[2].str();
}

}  // namespace

namespace Internal {

AudioClipPtr ResourceAudioLoader::LoadAudio(const std::string& key, const std::string& lang) {
  return LoadResourceClip(ReplaceAll(key, "$", lang));
}

AudioClipPtr ResourceAudioLoader::Load(const std::string& key) {
  return LoadClipByKey(key, CurrentAudioLanguage());
}

void ResourceAudioLoader::Load(const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("ResourceAudioLoader is not an asynchronous loader; use Load(key)");
}

void ResourceAudioLoader::Load(const std::string&, const std::string&, std::function<void(AudioClipPtr)>) {
  throw AudioLoaderNotAsyncError("ResourceAudioLoader is not an asynchronous loader; use Load(key)");
}

}  // namespace Internal

CustomAudioLoader::CustomAudioLoader(std::string rootDir, bool isLocalize,
                                     std::vector<std::string> extensions)
    : _rootDir(ReplaceAll(std::move(rootDir), "\\", "/")),
      _isLocalized(isLocalize),
      _extensions(std::move(extensions)) {
  // The empty test must come first, because back() on an empty string is undefined.
  if (_rootDir.empty() || _rootDir.back() != '/') _rootDir += '/';
}

AudioClipPtr CustomAudioLoader::Load(const std::string& key) { return Load(key, CurrentAudioLanguage()); }

std::string CustomAudioLoader::PathOf(const std::string& key, const std::string& lang) const {
  std::string relative = RelativePath(key);
  std::string path = _isLocalized ? _rootDir + lang + "/" + relative : _rootDir + "/" + relative;
  std::string before;
  // One pass can leave a double slash, since ReplaceAll does not look back at what it inserted:
  // "///" becomes "//" and only the next pass makes it "/". The loop ends when a pass changes
  // nothing.
  do {
    before = path;
    path = ReplaceAll(path, "//", "/");
  } while (path != before);
  return path;
}

AudioClipPtr CustomAudioLoader::Load(const std::string& key, const std::string& lang) {
  if (key.empty()) {
    clay::LogError("参数key为空");
    return nullptr;
  }
  // Checked before PathOf, so a key without the scheme gets the message about old keys and not the
  // pattern error of RelativePath.
  if (!AMProtocolUtil::HasScheme(key))
    throw std::invalid_argument(AssetBundleManagerAudioLoader::OldKeyMessage());
  std::string path = PathOf(key, lang);
  // Clips are Ogg Vorbis resources, found by path without extension; other extensions have no reader.
  std::vector<std::string> extensions = _extensions.empty() ? std::vector<std::string>{".ogg"} : _extensions;
  // The path is passed without the extension; the list only decides whether the lookup takes
  // place.
  for (auto& ext : extensions)
    if (ext == ".ogg")
      if (auto clip = LoadResourceClip(path)) return clip;
  std::string relative = RelativePath(key);
  if (_isLocalized)
    clay::LogError("没有找到{}语言的名为: {}的音频资源", lang, relative);
  else
    clay::LogError("没有找到名为: {}的音频资源.", relative);
  return nullptr;
}

}  // namespace Tovaro::Orn
