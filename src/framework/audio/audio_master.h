#pragma once
// The root of the sound engine: the registry of channels, the default loader given to channels made
// without one, the volume relations, the first-version manifest manager and the language provider of
// the loaders. Its scene object "[AudioMaster]" is kept across scene loads. Sounds live on their own
// "Audio" objects in the active scene and stop with it, unless marked cross-scene.
#include <boost/describe.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_channel.h"

namespace clay {
class AudioSource;
class Scene;
}  // namespace clay

namespace Tovaro::Orn {

class AudioManifestManagerOld;
class AudioRelationship;
class SceneObjectPool;
using AudioRelationshipPtr = std::shared_ptr<AudioRelationship>;

class AudioMaster {
 public:
  static const std::vector<AudioChannelPtr>& Channels();
  static const std::vector<AudioRelationshipPtr>& Relationships();

  static const std::shared_ptr<AudioManifestManagerOld>& ManifestManager();
  /// Settable once; a second manager throws std::logic_error "不允许重复设置ManifestManager".
  static void SetManifestManager(std::shared_ptr<AudioManifestManagerOld> manager);
  static const std::shared_ptr<IAudioLocalizedKey>& LocalizedKey();
  static void SetLocalizedKey(std::shared_ptr<IAudioLocalizedKey> key);
  /// The engine keeps no pool of sources: always null, and setting one stores nothing.
  static SceneObjectPool* Pool() { return nullptr; }
  static void SetPool(SceneObjectPool*) {}
  static const std::shared_ptr<IAudioLoader>& DefaultAudioLoader();
  static void SetDefaultAudioLoader(std::shared_ptr<IAudioLoader> loader);

  /// The first channel with that id, or null.
  static AudioChannelPtr Get(const std::string& id);
  static bool HasChannel(const std::string& id) { return Get(id) != nullptr; }
  /// A new channel; a null loader takes the default loader of this moment. Throws std::invalid_argument
  /// "声道ID重复" when the id is taken.
  static AudioChannelPtr Create(const std::string& id, std::shared_ptr<IAudioLoader> audioLoader,
                                AudioPlayMode defaultPlayMode);
  /// Destroys the channel with that id (all its sounds released); nothing when there is none.
  static void Destroy(const std::string& id);
  static void Destroy(const AudioChannelPtr& ch);

  /// A source on a new "Audio" object in the active scene (or one from `pool`), with its monitor.
  static clay::AudioSource* GetAudioSource(SceneObjectPool* pool);
  /// Loads a clip ahead of playing it; a null loader takes the default loader.
  static AudioPreWarmDataPtr LoadAudio(const std::string& key, std::shared_ptr<IAudioLoader> loader);
  /// The handle with that key on the first channel (in creation order) that has one.
  static AudioDataPtr GetAudioData(const std::string& key);

  // Volume relations: a sound starting with a relation's key acts on the volumes of others.
  static std::vector<AudioRelationshipPtr> GetRelationships(const std::string& key);
  static std::vector<AudioRelationshipPtr> GetRelationships(const AudioChannel& ch, const std::string& key);
  static void AddRelationship(AudioRelationshipPtr r);
  static void RemoveRelationship(const std::string& key);
  /// Runs the relations of `src`'s key for a sound that just started on `ch`.
  static void TriggerRelationships(const AudioChannel& ch, const AudioDataPtr& src);

  static void UnloadResources(const std::string& name);
  static void UnloadResources(const std::vector<std::string>& names);
  static void UnloadAllResources();
  /// Every distinct loader of the registered channels that can unload, each once.
  static std::vector<IAudioUnload*> GetAllAudioUnloads();

  /// The root object, made on first use.
  static clay::Object* RootObject();
  /// Forgets every channel (their sounds released), relation, loader, manager and the audio index with its
  /// clips (between runs; a reset engine calls it).
  static void Reset();
};

/// On "[AudioMaster]": keeps the root across scene loads and gives every scene a destroy host.
class AudioMasterHost : public clay::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  clay::ListenerId _sceneChanged = 0;
};
BOOST_DESCRIBE_STRUCT(AudioMasterHost, (clay::Component), ())

/// One per scene; would empty a source pool that is not cross-scene when its scene goes. The engine keeps
/// no pool, so it has nothing to empty.
class AudioMasterDestroyHost : public clay::Component {
 public:
  void OnDestroy() override;
};
BOOST_DESCRIBE_STRUCT(AudioMasterDestroyHost, (clay::Component), ())

}  // namespace Tovaro::Orn
