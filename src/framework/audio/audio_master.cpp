/*
 * Keeps the sound engine's registry in one static State and routes loading, volume relations and
 * unloading through it. Create registers a channel, and lookups such as GetAudioData walk the list
 * in creation order. TriggerRelationships gathers the sounds that a starting sound's relations
 * name and hands them to each relation's handler. Reset empties the registry, after which it can
 * be filled again and the next RootObject call makes a new root.
 */
#include "framework/audio/audio_master.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_manifest_v2.h"
#include "framework/audio/audio_monitor.h"
#include "framework/audio/audio_relationship.h"
#include "framework/core/pool/scene_object_pool.h"

namespace Tovaro::Orn {
namespace {

constexpr const char* kRootName = "[AudioMaster]";

struct State {
  clay::Ref<clay::Object> root;
  std::vector<AudioChannelPtr> channels;
  std::vector<AudioRelationshipPtr> relationships;
  std::shared_ptr<AudioManifestManagerOld> manifestMgr;
  std::shared_ptr<IAudioLocalizedKey> localizedKey;
  std::shared_ptr<IAudioLoader> defaultLoader;
};

State& S() {
  static State s;
  static bool hooked = false;
  // The flag is not cleared again, so the one subscription outlasts Reset, which itself comes back
  // through S().
  if (!hooked) {
    hooked = true;
    // A reset engine has no sounds left; neither may the registry that listed them.
    clay::Engine::Resetting().Add([] { AudioMaster::Reset(); });
  }
  return s;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

clay::Object* AudioMaster::RootObject() {
  auto& s = S();
  if (clay::Object* root = s.root.Get()) return root;
  clay::Object* root = clay::Object::Create(kRootName);
  // Stored before the host is added, so a RootObject call made while the host wakes finds this
  // root instead of creating a second.
  s.root = root;
  root->AddComponent<AudioMasterHost>();
  return root;
}

const std::vector<AudioChannelPtr>& AudioMaster::Channels() { return S().channels; }
const std::vector<AudioRelationshipPtr>& AudioMaster::Relationships() { return S().relationships; }

const std::shared_ptr<AudioManifestManagerOld>& AudioMaster::ManifestManager() { return S().manifestMgr; }

void AudioMaster::SetManifestManager(std::shared_ptr<AudioManifestManagerOld> manager) {
  auto& s = S();
  // The slot counts as taken while it holds a non-null manager; Reset empties it, after which a
  // new one is accepted.
  if (s.manifestMgr) throw std::logic_error("不允许重复设置ManifestManager");
  s.manifestMgr = std::move(manager);
}

const std::shared_ptr<IAudioLocalizedKey>& AudioMaster::LocalizedKey() { return S().localizedKey; }
void AudioMaster::SetLocalizedKey(std::shared_ptr<IAudioLocalizedKey> key) {
  S().localizedKey = std::move(key);
}
const std::shared_ptr<IAudioLoader>& AudioMaster::DefaultAudioLoader() { return S().defaultLoader; }
void AudioMaster::SetDefaultAudioLoader(std::shared_ptr<IAudioLoader> loader) {
  S().defaultLoader = std::move(loader);
}

AudioChannelPtr AudioMaster::Get(const std::string& id) {
  for (auto& ch : S().channels)
    if (ch->ID() == id) return ch;
  return nullptr;
}

AudioChannelPtr AudioMaster::Create(const std::string& id, std::shared_ptr<IAudioLoader> audioLoader,
                                    AudioPlayMode defaultPlayMode) {
  if (HasChannel(id)) throw std::invalid_argument("声道ID重复");
  RootObject();
  if (!audioLoader) audioLoader = DefaultAudioLoader();
  auto ch = std::make_shared<AudioChannel>(id, std::move(audioLoader), Pool());
  ch->SetDefaultPlayMode(defaultPlayMode);
  S().channels.push_back(ch);
  return ch;
}

void AudioMaster::Destroy(const std::string& id) {
  if (auto ch = Get(id)) Destroy(ch);
}

void AudioMaster::Destroy(const AudioChannelPtr& ch) {
  auto& list = S().channels;
  auto it = std::find(list.begin(), list.end(), ch);
  if (it == list.end()) return;
  // ch may refer to the list's own element, which erase overwrites or destroys, so a copy keeps
  // the channel alive. Erasing before Purge means that code run by Purge no longer finds the
  // channel by its id.
  AudioChannelPtr keep = ch;
  list.erase(it);
  keep->Purge();
}

clay::AudioSource* AudioMaster::GetAudioSource(SceneObjectPool* pool) {
  RootObject();
  clay::Object* obj = pool ? pool->Get().Get() : nullptr;
  if (!obj) obj = clay::Object::Create("Audio");
  auto* src = obj->GetComponent<clay::AudioSource>();
  if (!src) {
    obj->SetName("Audio");
    src = obj->AddComponent<clay::AudioSource>();
    src->playOnAwake = false;
  }
  if (!obj->GetComponent<AudioMonitor>()) obj->AddComponent<AudioMonitor>();
  return src;
}

// The returned handle is non-null even with no loader or no clip; when there is no loader, or a
// synchronous load fails, SetData is not called on it.
AudioPreWarmDataPtr AudioMaster::LoadAudio(const std::string& key, std::shared_ptr<IAudioLoader> loader) {
  if (!loader) loader = DefaultAudioLoader();
  bool async = loader && loader->IsAsyncLoader();
  auto data = std::make_shared<AudioPreWarmData>(key, async);
  if (!loader) {
    clay::LogError("'{}' cannot be loaded: no audio loader is installed; install a default loader first",
                   key);
    return data;
  }
  if (async) {
    // The callback holds the handle weakly: if it is gone by the time the clip arrives, nothing
    // happens and no source is created. A failed load still calls SetData, with a null source and
    // clip.
    std::weak_ptr<AudioPreWarmData> weak = data;
    loader->Load(key, [weak](AudioClipPtr clip) {
      if (auto d = weak.lock()) d->SetData(clip ? GetAudioSource(Pool()) : nullptr, clip);
    });
    return data;
  }
  auto clip = loader->Load(key);
  if (!clip) {
    clay::LogError("无法无法从路径:{}加载音频", key);
    return data;
  }
  data->SetData(GetAudioSource(Pool()), clip);
  return data;
}

AudioDataPtr AudioMaster::GetAudioData(const std::string& key) {
  for (auto& ch : S().channels)
    if (auto a = ch->GetAudio(key)) return a;
  return nullptr;
}

std::vector<AudioRelationshipPtr> AudioMaster::GetRelationships(const std::string& key) {
  std::vector<AudioRelationshipPtr> out;
  for (auto& r : S().relationships)
    if (r && r->Key == key) out.push_back(r);
  return out;
}

std::vector<AudioRelationshipPtr> AudioMaster::GetRelationships(const AudioChannel& ch,
                                                                const std::string& key) {
  std::vector<AudioRelationshipPtr> out;
  // Cross-channel relations and those with no SourceChannels apply on any channel. With
  // SourceChannels {"bgm"} and CrossChannel off, a sound on "sfx" does not match.
  for (auto& r : S().relationships)
    if (r && r->Key == key &&
        (r->CrossChannel || r->SourceChannels.empty() || Contains(r->SourceChannels, ch.ID())))
      out.push_back(r);
  return out;
}

void AudioMaster::AddRelationship(AudioRelationshipPtr r) { S().relationships.push_back(std::move(r)); }

void AudioMaster::RemoveRelationship(const std::string& key) {
  auto& list = S().relationships;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& r) { return r && r->Key == key; }),
             list.end());
}

void AudioMaster::TriggerRelationships(const AudioChannel& ch, const AudioDataPtr& src) {
  // GetRelationships returns a fresh list, so a handler may add or remove relations without
  // disturbing this loop.
  for (auto& r : GetRelationships(ch, src->Key())) {
    if (!r->Handler || r->RelatedKeys.empty()) continue;
    std::vector<AudioDataPtr> targets;
    // A cross-channel relation takes at most one sound per key, from the first channel that has
    // it. Otherwise each target channel is searched for each key, so two channels and three keys
    // can give six targets; with no target channels, the sound's own channel is searched.
    if (r->CrossChannel) {
      for (auto& key : r->RelatedKeys)
        if (auto hit = GetAudioData(key)) targets.push_back(hit);
    } else {
      std::vector<AudioChannelPtr> search;
      if (r->TargetChannels.empty()) {
        if (auto self = Get(ch.ID())) search.push_back(self);
      } else {
        for (auto& id : r->TargetChannels)
          if (auto c = Get(id)) search.push_back(c);
      }
      for (auto& c : search)
        for (auto& key : r->RelatedKeys)
          if (auto hit = c->GetAudio(key)) targets.push_back(hit);
    }
    if (!targets.empty()) r->Handler->Handle(*r, src, targets);
  }
}

std::vector<IAudioUnload*> AudioMaster::GetAllAudioUnloads() {
  std::vector<IAudioUnload*> out;
  // Channels can share a loader, so duplicates are filtered out. A default loader that no channel
  // uses is not reached. The pointers are borrowed and last only while something holds the loader.
  for (auto& ch : S().channels)
    if (auto* u = dynamic_cast<IAudioUnload*>(ch->AudioLoader().get()))
      if (std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
  return out;
}

void AudioMaster::UnloadResources(const std::string& name) { UnloadResources(std::vector{name}); }

void AudioMaster::UnloadResources(const std::vector<std::string>& names) {
  for (auto* u : GetAllAudioUnloads()) u->Unload(names);
}

void AudioMaster::UnloadAllResources() {
  for (auto* u : GetAllAudioUnloads()) u->UnloadAll();
}

void AudioMaster::Reset() {
  auto& s = S();
  // The list is taken out first, so code run by Purge sees an empty registry and cannot alter the
  // vector being walked.
  auto channels = std::move(s.channels);
  s.channels.clear();
  for (auto& ch : channels) ch->Purge();
  s.relationships.clear();
  s.manifestMgr.reset();
  s.localizedKey.reset();
  s.defaultLoader.reset();
  // The audio index and its decoded clips belong to the content of this run.
  AudioManifestManagerV2::Reset();
  if (clay::Object* root = s.root.Get()) clay::Object::Destroy(root);
  s.root = nullptr;
}

void AudioMasterHost::Awake() {
  clay::Object::DontDestroyOnLoad(&GetObject());
  // The listener covers later scene changes; the call after it gives a host to the scene active
  // now.
  _sceneChanged = clay::SceneManager::ActiveSceneChanged().Add([](clay::Scene*, clay::Scene*) {
    clay::Object::Create("AudioMasterDestroyHost")->AddComponent<AudioMasterDestroyHost>();
  });
  clay::Object::Create("AudioMasterDestroyHost")->AddComponent<AudioMasterDestroyHost>();
}

// Without this the listener would outlive its root, and the next root would bring a second host
// per scene change.
void AudioMasterHost::OnDestroy() { clay::SceneManager::ActiveSceneChanged().Remove(_sceneChanged); }

void AudioMasterDestroyHost::OnDestroy() {}

}  // namespace Tovaro::Orn
