/*
 * Plays one tip at a time through a single audio source, loading the clips on demand and keeping
 * them for later calls.
 */
#include "framework/content/package/download_sound_manager.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Tovaro::Orn {

void DownloadSoundManager::OnAwake() {
  _soundSource = GetObject().AddComponent<clay::AudioSource>();
  _currentType = DownSoundType::NULL_;
}

void DownloadSoundManager::PlaySound(DownSoundType type) {
  std::string folder = std::string(kFolder) + (languageHelper ? languageHelper->GetLanguage() : "en");
  auto load = [&](std::shared_ptr<clay::AudioClip>& clip, const char* name) {
    // A clip whose resource does not exist stays null and is looked for again on the next call.
    if (!clip && clay::Resources::Exists(typeid(clay::AudioClip), folder + name))
      clip = clay::Resources::Load<clay::AudioClip>(folder + name);
  };
  load(_noWifizh, "/nowifi");
  load(_downingzh, "/downing");
  load(_unenoughzh, "/unenough");
  std::shared_ptr<clay::AudioClip> clip;
  if (type == DownSoundType::无网络) clip = _noWifizh;
  if (type == DownSoundType::正在下载) clip = _downingzh;
  if (type == DownSoundType::空间不足) clip = _unenoughzh;
  // The source is null until OnAwake has run; the clips are loaded by then, but nothing plays.
  if (!_soundSource) return;
  _soundSource->SetClip(clip);
  // Asking again for the tip that is still playing does not restart it; once it has finished, the
  // same type plays again.
  if (type == _currentType && _soundSource->IsPlaying()) return;
  _currentType = type;
  if (clip) _soundSource->Play();
}

bool DownloadSoundManager::IsPlaying() const { return _soundSource && _soundSource->IsPlaying(); }

void DownloadSoundManager::StopPlay() {
  if (_soundSource) _soundSource->Stop();
}

}  // namespace Tovaro::Orn
