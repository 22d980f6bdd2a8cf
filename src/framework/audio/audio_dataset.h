#pragma once
// Clips by key, grouped in data sets that a scene component lists (the deprecated pre-configured loader
// reads them). A localized data set holds one collection per language.
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_loader.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Orn {

struct AudioDataDetail {
  std::string key;
  AudioClipPtr val;
};

struct AudioDataDetailCollection {
  std::string KEY;
  std::string lang;
  std::vector<AudioDataDetail> clips;
};

struct AudioDataset {
  std::string id;
  bool isLocalizedDataset = false;
  std::vector<AudioDataDetailCollection> dataset;

  /// The clip of the first entry with that key in the first collection; null when none.
  AudioClipPtr GetClip(const std::string& key) const;
};

/// The scene's pre-configured data sets; a newer one replaces the registered one.
class AudioMasterConfigLoader : public MonoSingleton<AudioMasterConfigLoader> {
 public:
  bool dontDestroySceneObject = false;
  std::vector<std::shared_ptr<AudioDataset>> datasets;

  const std::vector<std::shared_ptr<AudioDataset>>& Datasets() const { return datasets; }

 protected:
  bool OverrideWhenMultiple() const override { return true; }
  void OnAwake() override;
};
BOOST_DESCRIBE_STRUCT(AudioMasterConfigLoader, (clay::Component), (dontDestroySceneObject))

}  // namespace Tovaro::Orn
