/*
 * Carries share requests to the phone's native layer and turns its replies into C++ callbacks. A
 * share call checks the platform, fills in the default callback if none is given, and posts the
 * native call through Run with a listener that owns the callback. The native side later calls the
 * listener's Invoke by method name, which unpacks the arguments and passes them on. The static
 * delegates are separate from these listeners: the three static callback methods use them, and
 * Reset clears them.
 */
#include "product/social/social.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/platform/android_host.h"
#include "product/native/nilo_android.h"
#include "product/native/nilo_android_expand.h"

namespace Tovaro::Product {
namespace {

bool DeviceBuild() { return !NiloAndroid::InEditor(); }
bool OnAndroid() { return DeviceBuild() && NiloAndroid::IsAndroidDevice(); }

// A missing argument or one of another type reads as 0 instead of throwing; as a status code, 0 is
// not SUCCESS and so counts as a failure.
int IntArg(const NativeArgs& args, size_t i) {
  auto* v = i < args.size() ? std::get_if<int32_t>(&args[i]) : nullptr;
  return v ? *v : 0;
}
std::string TextArg(const NativeArgs& args, size_t i) {
  auto* v = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
  return v ? *v : std::string();
}

// Empty pieces are kept so that positions still match between two lists: "a,,b" gives "a", "" and
// "b", and "a," gives "a" and "". Empty text gives one empty piece, never an empty list.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

void Social::Run(std::function<void()> action) {
  Orn::Internal::Activity::RunOnUiThread([action = std::move(action)] {
    // The catch has to be inside the posted action, because that is where the native call is made.
    // Only NativeError stops here; other exceptions pass through.
    try {
      action();
    } catch (const NativeError& e) {
      clay::LogError("{}", e.what());
    }
  });
}

void Social::DirectShare(Platform platform, const std::string& text, const std::string& imagePath,
                         const std::string& title, const std::string& targeturl, ShareDelegate callback) {
  clay::LogInfo("platform = {}, text = {}, imagePath = {}, title = {}, targeturl = {}", int(platform), text,
                imagePath, title, targeturl);
  if (!OnAndroid()) return;
  // Replaced before the capture below, so that a failure is still shown to the user when the
  // caller passed no callback.
  if (!callback) callback = DefaultShareCallbak;
  // Capturing by value copies the texts behind the reference parameters, so the action doesn't
  // depend on the caller's strings still existing when it runs.
  Run([=] {
    NiloAndroid::DirectShare(text, imagePath, title, targeturl, int(platform),
                             std::make_shared<AndroidShareListener>(callback));
  });
}

void Social::OpenShareWithImagePath(const std::vector<Platform>* platforms, const std::string& text,
                                    const std::string& imagePath, const std::string& title,
                                    const std::string& targeturl, ShareDelegate callback) {
  if (!callback) callback = DefaultShareCallbak;
  // The null test must come before the list is read below. An empty list is not null: it goes on
  // to the native side as an empty choice.
  if (!platforms || !DeviceBuild()) {
    clay::LogError("平台不能为空");
    return;
  }
  if (!NiloAndroid::IsAndroidDevice()) return;
  // The list is copied out here and not inside the action, which would capture only the pointer
  // and could find the caller's vector gone.
  NativeInts values;
  for (Platform p : *platforms) values.push_back(int32_t(p));
  Run([=] {
    NiloAndroid::OpenShareWithImagePath(values, text, imagePath, title, targeturl,
                                        std::make_shared<AndroidShareListener>(callback));
  });
}

void Social::DefaultShareCallbak(Platform platform, int stCode, const std::string& errorMsg) {
  clay::LogInfo("DefaultShareCallbak platform={} stCode={} errorMsg={}", int(platform), stCode, errorMsg);
  if (stCode == SUCCESS) {
    clay::LogInfo("分享成功");
    return;
  }
  // Any code other than 200 ends here, and an empty message is still shown as an alert.
  AlertView::ShowAlert("", errorMsg, "确定", "", nullptr);
}

// A repeated key keeps its last value: "a,b,a" with "1,2,3" gives a=3 and b=2. Two empty texts
// give one pair with an empty key and an empty value, not an empty map.
std::map<std::string, std::string> Social::PairKeys(const std::string& key, const std::string& value) {
  std::vector<std::string> keys = SplitCommas(key), values = SplitCommas(value);
  clay::LogInfo("xxxxxx length={}", values.size());
  std::map<std::string, std::string> out;
  // Only as many pairs as both lists have: a short value list never reads past its end.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) out[keys[i]] = values[i];
  return out;
}

void Social::AuthCallback(Platform platform, int stCode, const std::string& key, const std::string& value) {
  clay::LogInfo("xxxxxx stCode={}", stCode);
  auto map = PairKeys(key, value);
  if (authDelegate) authDelegate(platform, stCode, map);
}

void Social::ShareCallback(Platform platform, int stCode, const std::string& errorMsg) {
  if (shareDelegate) shareDelegate(platform, stCode, errorMsg);
}

void Social::ShareBoardCallback() {
  if (dismissDelegate) dismissDelegate();
}

void Social::Authorize(Platform platform, AuthDelegate callback) {
  if (!OnAndroid()) return;
  SetPlatforms({platform});
  Run([callback] { (void)std::make_shared<AndroidAuthListener>(callback); });
}

void Social::DeleteAuthorization(Platform, AuthDelegate callback) {
  if (!appKey || !DeviceBuild()) {
    clay::LogError("请设置appkey");
    return;
  }
  if (!NiloAndroid::IsAndroidDevice()) return;
  Run([callback] { (void)std::make_shared<AndroidAuthListener>(callback); });
}

void Social::setDismissDelegate(ShareBoardDismissDelegate callback) {
  if (!OnAndroid()) return;
  Run([callback] { (void)std::make_shared<AndroidDismissListener>(callback); });
}

void Social::SetPlatforms(const std::vector<Platform>& platforms) {
  if (!appKey) {
    clay::LogError("请设置appkey");
    return;
  }
  NativeInts values;
  for (Platform p : platforms) values.push_back(int32_t(p));
  Run([] {});
}

// Clears only the static state. Listeners already handed to the native side hold their own
// callbacks and still answer.
void Social::Reset() {
  appKey.reset();
  authDelegate = nullptr;
  shareDelegate = nullptr;
  dismissDelegate = nullptr;
}

void AndroidShareListener::onShare(int platform, int stCode, const std::string& errorMsg) {
  // The number is cast unchecked, so a platform without a name in the enumeration reaches the
  // callback with its raw value.
  if (_callback) _callback(Social::Platform(platform), stCode, errorMsg);
}

NativeValue AndroidShareListener::Invoke(const std::string& method, const NativeArgs& args) {
  if (method != "onShare") throw NativeError(InterfaceName() + " has no method " + method);
  // Arguments go by position: platform, status code, message. With none at all, the callback gets
  // platform 0, code 0 and empty text.
  onShare(IntArg(args, 0), IntArg(args, 1), TextArg(args, 2));
  return {};
}

void AndroidAuthListener::onAuth(int platform, int stCode, const std::string& key, const std::string& value) {
  clay::LogInfo("xxxxxx stCode={}", stCode);
  auto map = Social::PairKeys(key, value);
  if (_callback) _callback(Social::Platform(platform), stCode, map);
}

NativeValue AndroidAuthListener::Invoke(const std::string& method, const NativeArgs& args) {
  if (method != "onAuth") throw NativeError(InterfaceName() + " has no method " + method);
  // The third and fourth arguments are the comma-separated key and value lists that onAuth pairs
  // up.
  onAuth(IntArg(args, 0), IntArg(args, 1), TextArg(args, 2), TextArg(args, 3));
  return {};
}

NativeValue AndroidDismissListener::Invoke(const std::string& method, const NativeArgs&) {
  if (method != "onDismiss") throw NativeError(InterfaceName() + " has no method " + method);
  onDismiss();
  return {};
}

}  // namespace Tovaro::Product
