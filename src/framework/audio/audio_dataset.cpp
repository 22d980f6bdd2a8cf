/*
 * Looks clips up by exact key, where the first match wins, and keeps the loader's object across
 * scene loads on request.
 */
#include "framework/audio/audio_dataset.h"

#include "engine/scene/object.h"

namespace Tovaro::Orn {

AudioClipPtr AudioDataset::GetClip(const std::string& key) const {
  if (dataset.empty()) return nullptr;
  for (auto& d : dataset.front().clips)
    if (d.key == key) return d.val;
  return nullptr;
}

void AudioMasterConfigLoader::OnAwake() {
  if (dontDestroySceneObject) clay::Object::DontDestroyOnLoad(&GetObject());
}

}  // namespace Tovaro::Orn
