#pragma once
// Plays the spoken download tips (no network, downloading, not enough space) in the current language.
// The clips are built-in resources: "DownloadTipSound/<language>/nowifi", "/downing" and "/unenough".
#include <boost/describe.hpp>

#include <memory>
#include <string>

#include "framework/content/google_bundle_extension.h"
#include "framework/core/singleton/legit_singleton.h"

namespace clay {
class AudioClip;
class AudioSource;
}  // namespace clay

namespace Tovaro::Orn {

enum class DownSoundType { NULL_ = 0, 无网络 = 1, 正在下载 = 2, 空间不足 = 3 };
BOOST_DESCRIBE_ENUM(DownSoundType, NULL_, 无网络, 正在下载, 空间不足)

class DownloadSoundManager : public LazyMonoSingleton<DownloadSoundManager> {
 public:
  static constexpr const char* kFolder = "DownloadTipSound/";
  /// Installed by the product layer at start-up; English when none is.
  static inline std::shared_ptr<LanguageHelper> languageHelper;

  void PlaySound(DownSoundType type);
  bool IsPlaying() const;
  void StopPlay();

 protected:
  void OnAwake() override;

 private:
  clay::AudioSource* _soundSource = nullptr;
  std::shared_ptr<clay::AudioClip> _noWifizh, _downingzh, _unenoughzh;
  DownSoundType _currentType = DownSoundType::NULL_;
};

BOOST_DESCRIBE_STRUCT(DownloadSoundManager, (clay::Component), ())

}  // namespace Tovaro::Orn
