#include "framework/audio/audio_bundle_catalog.h"

#include <boost/describe.hpp>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {
namespace {

struct SoundClipEntry {
  std::string bundle;
  std::string name;
  std::string file;
};
BOOST_DESCRIBE_STRUCT(SoundClipEntry, (), (bundle, name, file))

struct SoundClipList {
  std::vector<SoundClipEntry> clips;
};
BOOST_DESCRIBE_STRUCT(SoundClipList, (), (clips))

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

}  // namespace

BuiltinAudioBundles::BuiltinAudioBundles(std::optional<std::string> codeName)
    : _codeName(std::move(codeName)) {}

void BuiltinAudioBundles::Read() {
  if (_read) return;
  auto bytes = clay::Resources::ReadBuiltinFile(kClipList);
  if (bytes.empty()) return;  // not ready: asked again on the next lookup
  _read = true;
  auto json =
      KQJson::Deserialize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!json) {
    clay::LogError("The built-in clip list '{}' is not JSON; bake the sounds again", kClipList);
    return;
  }
  std::string prefix = _codeName ? "audio_master/" + Lower(*_codeName) + "/" : "audio_master/";
  for (auto& clip : json->To<SoundClipList>().clips) {
    // "audio/Effect/ctxs13001.ogg" is plain; "audio/Voice/en/v01001.ogg" is localized in "en".
    auto parts = Split(clip.file);
    std::string name;
    if (parts.size() == 3 && parts[0] == "audio")
      name = prefix + Lower(parts[1]);
    else if (parts.size() == 4 && parts[0] == "audio")
      name = prefix + "$" + Lower(parts[1]) + "/" + Lower(parts[2]);
    else {
      clay::LogError("The built-in clip '{}' lies outside the audio bundle folders; bake the sounds again",
                     clip.file);
      continue;
    }
    auto [it, added] = _assets.try_emplace(name);
    if (added) _order.push_back(name);
    it->second.push_back(clip.file);
  }
}

bool BuiltinAudioBundles::IsReady() {
  Read();
  return _read;
}

std::vector<std::string> BuiltinAudioBundles::BundleNames() {
  Read();
  return _order;
}

std::optional<std::vector<std::string>> BuiltinAudioBundles::Assets(const std::string& bundleName) {
  Read();
  auto it = _assets.find(bundleName);
  if (it == _assets.end()) return std::nullopt;
  return it->second;
}

AudioClipPtr BuiltinAudioBundles::LoadClip(const std::string& assetPath) {
  if (auto it = _clips.find(assetPath); it != _clips.end()) return it->second;
  std::string path = assetPath;
  if (auto dot = path.find_last_of('.'); dot != std::string::npos && dot > path.find_last_of('/'))
    path.resize(dot);
  auto clip = clay::Resources::Load<clay::AudioClip>(path);
  if (clip) _clips.emplace(assetPath, clip);
  return clip;
}

}  // namespace Tovaro::Orn
