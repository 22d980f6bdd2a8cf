/*
 * Puts the reward-video plugin, the network check and the spoken hints behind one shared object.
 * ShowAD refuses a request while another is pending, without a network or without a loaded video.
 * Past these checks it raises _isWaitCallback, and the plugin's result or close callback lowers it
 * again.
 */
#include "game/restaurant/ads/video_ad_manager.h"

#include "engine/base/log.h"
#include "framework/core/platform/basic_entry.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "product/ads/banner_ad.h"
#include "product/ads/plugin_reward_video.h"

namespace Pantrovia {

using Tovaro::Product::PluginRewardVideo;

VideoADManager& VideoADManager::Instance() {
  static VideoADManager instance;
  return instance;
}

bool VideoADManager::IsCanPlayVideoAD(ADItemType) const { return false; }

int VideoADManager::GetLeftADCount(ADItemType type) const {
  // This kind has no count to look up; -1 marks that, so callers must tell it apart from 0.
  if (type == ADItemType::无限次数类型) return -1;
  return Data::ADAvaliableTimesDataTool::LeftTimes(type);
}

bool VideoADManager::isADLoaded() const { return PluginRewardVideo::IsVideoADLoaded(AD_KEY); }
bool VideoADManager::IsOpenedByBackGround() const { return PluginRewardVideo::IsEnabled(); }
bool VideoADManager::IsNetReachable() const {
  return Tovaro::Orn::BasicEntry::Ins().InternetReachability() != clay::Reachability::None;
}

void VideoADManager::HideBanner() { Tovaro::Product::BannerAD::Hide(); }

// The kind is ignored: no quota is checked or used up here. A refused request runs neither action.
void VideoADManager::ShowAD(ADItemType, std::function<void()> successPlayCallback,
                            std::function<void()> faliCallBack) {
  if (_isWaitCallback) {
    clay::LogInfo("等待上一个播放回调~~~");
    return;
  }
  if (!IsNetReachable()) {
    clay::LogInfo("----------尝试播放广告, 但是没有网络了----------");
    AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v03110);
    return;
  }
  if (!isADLoaded()) {
    clay::LogInfo("----------尝试播放广告, 但是视频加载未完成----------");
    if (Tovaro::Orn::BasicEntryInternalExt::GetLanguage() != "in")
      AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v03109);
    return;
  }
  // Raised before the plugin call, so a result delivered during that call still leaves the flag
  // down.
  _isWaitCallback = true;
  PluginRewardVideo::ReportAdAllow(AD_KEY);
  clay::LogInfo("----------播放广告----------");
  PluginRewardVideo::ShowVideoAD(
      AD_KEY,
      [this, success = std::move(successPlayCallback), fail = std::move(faliCallBack)](bool ok) {
        // The flag stays up while either action runs, so a ShowAD made inside one is dropped.
        if (ok) {
          clay::LogInfo("----------播放成功----------");
          clay::LogInfo("----------成功回调----------");
          if (success) success();
        } else {
          clay::LogInfo("----------广告视频无法播放----------");
          if (!IsNetReachable()) AudioPlayManager::StopHuamnVoice();
          clay::LogInfo("----------失败回调----------");
          if (fail) fail();
        }
        _isWaitCallback = false;
      },
      [this] {
        // Closing by hand runs neither action from here.
        clay::LogInfo("----------手动关闭广告----------");
        _isWaitCallback = false;
      },
      true, false);
}

}  // namespace Pantrovia
