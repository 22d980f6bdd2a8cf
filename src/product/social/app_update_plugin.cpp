/*
 * Sends two update requests to the native layer and brings the version check's answer back to the
 * caller. Both requests look at the channel first, then queue their native call on the main thread
 * and return before its outcome is known. The check passes a listener along, whose Invoke unpacks
 * the native arguments and runs the caller's delegate.
 */
#include "product/social/app_update_plugin.h"

#include "engine/base/log.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/thread/thread_helper.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

// A channel that raises std::invalid_argument counts as not Chinese-international, so the update
// request still goes out.
bool ChineseInternational() {
  try {
    return Orn::BasicEntryInternalExt::IsChineseInternational();
  } catch (const std::invalid_argument& e) {
    clay::LogError("app update: {}", e.what());
    return false;
  }
}

}  // namespace

void AppUpdateListener::onCheckComplete(const std::string& url) {
  clay::LogInfo("AppUpdateListener onCheckComplete {}", url);
  if (updateDelegate) updateDelegate(url);
}

NativeValue AppUpdateListener::Invoke(const std::string& method, const NativeArgs& args) {
  if (method != "onCheckComplete") throw NativeError(std::string(kInterface) + " has no method " + method);
  // A missing or non-text first argument becomes empty text, which callers read as no newer
  // version.
  const std::string* url = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
  onCheckComplete(url ? *url : std::string());
  return {};
}

void AppUpdatePlugin::SelfUpdate(bool needProgressDialog) {
  if (ChineseInternational()) return;
  // The request leaves from the main thread, whoever asks.
  Orn::ThreadHelper::QueueOnMainThread(
      [needProgressDialog] { NiloAndroid::CallStatic("selfUpdate", {needProgressDialog}); });
}

void AppUpdatePlugin::GetUpdateInfo(const std::string& packageName, int versionCode,
                                    std::function<void(const std::string&)> appUpdateListener) {
  if (NiloAndroid::InEditor()) return;
  if (ChineseInternational()) {
    // The caller is answered at once, on its own thread, since no native reply will follow.
    if (appUpdateListener) appUpdateListener("");
    return;
  }
  auto listener = std::make_shared<AppUpdateListener>(std::move(appUpdateListener));
  Orn::ThreadHelper::QueueOnMainThread([packageName, versionCode, listener] {
    NiloAndroid::CallStatic("getUpdateInfo", {packageName, int32_t(versionCode), listener});
  });
}

}  // namespace Tovaro::Product
