/*
 * Looks a sound up by key and makes it only when the key is new. The public loaders differ in map
 * and maker and all pass through Get, which turns an AudioError into a stored null, so a broken
 * sound is reported again without another attempt until Release or Clear drops it.
 */
#include "engine/audio/audio_clip_cache.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_error.h"
#include "engine/audio/audio_events.h"
#include "engine/base/log.h"

namespace clay {

// Works on the text alone, so "sfx/./click.ogg" and "sfx/click.ogg" share a key while a relative
// and an absolute path to one file do not.
std::string AudioClipCache::KeyOf(const std::filesystem::path& path) {
  return path.lexically_normal().generic_string();
}

template <typename Make>
std::shared_ptr<AudioClip> AudioClipCache::Get(Map& map, const std::string& key, Make&& make) {
  if (auto it = map.find(key); it != map.end()) {
    if (!it->second) AudioEvents::Missing().Emit(key);
    return it->second;
  }
  std::shared_ptr<AudioClip> clip;
  try {
    // Exceptions other than AudioError pass through and leave nothing cached.
    clip = make();
  } catch (const AudioError& e) {
    LogError("{}", e.what());
  }
  map.emplace(key, clip);
  if (!clip) AudioEvents::Missing().Emit(key);
  return clip;
}

std::shared_ptr<AudioClip> AudioClipCache::Load(const std::filesystem::path& path) {
  return Get(_clips, KeyOf(path), [&] { return AudioClip::DecodeOggFile(path); });
}

std::shared_ptr<AudioClip> AudioClipCache::LoadStream(const std::filesystem::path& path) {
  return Get(_streams, KeyOf(path), [&] { return AudioClip::StreamOggFile(path); });
}

std::shared_ptr<AudioClip> AudioClipCache::LoadFromMemory(std::string_view key,
                                                          std::span<const std::byte> bytes) {
  // The key is used as given, without KeyOf.
  return Get(_clips, std::string(key), [&] { return AudioClip::DecodeOgg(std::string(key), bytes); });
}

std::shared_ptr<AudioClip> AudioClipCache::Find(std::string_view key) const {
  if (auto it = _clips.find(key); it != _clips.end()) return it->second;
  if (auto it = _streams.find(key); it != _streams.end()) return it->second;
  return nullptr;
}

void AudioClipCache::Release(std::string_view key) {
  for (Map* map : {&_clips, &_streams})
    if (auto it = map->find(key); it != map->end()) map->erase(it);
}

void AudioClipCache::Clear() {
  _clips.clear();
  _streams.clear();
}

}  // namespace clay
