/*
 * Sends reward-video requests to the phone through OpenProtocol and holds one pair of callbacks
 * until the phone answers through NativeCallback. The pair is static, so it serves one request at
 * a time. In the editor no request is sent, and the questions answer false.
 */
#include "product/ads/plugin_reward_video.h"

#include "framework/core/log/ulog.h"
#include "product/native/nilo_android.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

bool DeviceBuild() { return !NiloAndroid::InEditor(); }

/// The request's data as a bool; false when it fails or gives none.
bool AskBool(const char* path) {
  // A failed request, a missing or null value and a value that is not a bool all read as no.
  Orn::KQJsonPtr data;
  if (!OpenProtocol::Invoke(path, &data) || !data || data->IsNull()) return false;
  try {
    return data->AsBool();
  } catch (const Orn::KQJsonError& e) {
    ULog::Exception(e);
    return false;
  }
}

}  // namespace

bool PluginRewardVideo::IsEnabled() { return DeviceBuild() && AskBool("business/isInspireOpen"); }

bool PluginRewardVideo::IsVideoADLoaded(const std::string&) {
  return DeviceBuild() && NiloAndroid::IsAndroidDevice() && AskBool("business/isPlayInspireVideo");
}

void PluginRewardVideo::ShowVideoAD(const std::string&, std::function<void(bool)> rewardCallback,
                                    std::function<void()> onCloseCallback, bool openNetworkValidation,
                                    bool openTrafficValidation) {
  // Returning here leaves the stored pair untouched, and the callbacks passed in are not kept or
  // called.
  if (!DeviceBuild()) return;
  // Both are stored before the request goes out, so an answer that arrives during the call finds
  // them.
  OnRewardCallback = std::move(rewardCallback);
  OnCloseCallback = std::move(onCloseCallback);
  if (NiloAndroid::IsAndroidDevice())
    OpenProtocol::Invoke("business/showInspireVideo",
                         RewardVideoArgs{openNetworkValidation, openTrafficValidation});
}

void PluginRewardVideo::ReportAdAllow(const std::string&) {
  if (DeviceBuild() && NiloAndroid::IsAndroidDevice()) OpenProtocol::Invoke("business/allowInspireVideo");
}

void PluginRewardVideo::ReportAdRejected(const std::string&) {
  if (DeviceBuild() && NiloAndroid::IsAndroidDevice()) OpenProtocol::Invoke("business/rejectedInspireVideo");
}

void PluginRewardVideo::NativeCallback(const std::string& callback) {
  ULog::Error("激励视频回调：" + callback);
  if (callback == kClose) {
    // Taken before the call, so a callback that starts a new video keeps the new pair.
    if (auto close = std::exchange(OnCloseCallback, nullptr)) close();
    return;
  }
  // Emptied before it runs, so a repeated outcome does nothing. The close callback stays stored
  // for its own message, whichever comes first.
  if (auto reward = std::exchange(OnRewardCallback, nullptr)) reward(callback == SUCCESS);
}

void PluginRewardVideo::Reset() {
  OnRewardCallback = nullptr;
  OnCloseCallback = nullptr;
}

}  // namespace Tovaro::Product
