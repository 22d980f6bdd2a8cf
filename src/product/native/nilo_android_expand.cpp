/*
 * Carries app, market, toast and record permission calls to PluginSystem, which is looked up again
 * for each call. Alerts use a second native class, and a press comes back through a listener's
 * Invoke to the caller's callback. The storage permission and screen shape checks ask the activity
 * and the screen instead.
 */
#include "product/native/nilo_android_expand.h"

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/input/screen.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

constexpr float kFullScreenRatio = 1.9f;
constexpr const char* kExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

std::optional<NativeClass> PluginSystem() {
  if (!NiloAndroid::IsAndroidDevice()) return std::nullopt;
  return NativeClass::Find(kPluginSystemClass);
}

void Call(const char* method, const NativeArgs& args) {
  if (auto cls = PluginSystem()) cls->CallStatic(method, args);
}

}  // namespace

bool NiloAndroidExpand::IsAppInstalled(const std::string& packageName) {
  auto cls = PluginSystem();
  // Checked before the own identifier, so off Android even this application answers false.
  if (!cls) return false;
  if (packageName == Orn::BasicEntry::Ins().Identifier()) return true;
  return cls->CallBool("isAppInstalled", {packageName});
}

void NiloAndroidExpand::InstallApp(const std::string& path) { Call("installApp", {path}); }
void NiloAndroidExpand::UnInstallApp(const std::string& appKey) { Call("uninstallApp", {appKey}); }
void NiloAndroidExpand::LaunchApp(const std::string& packageName) { Call("launchApp", {packageName}); }

void NiloAndroidExpand::LaunchMarket(const std::string& id) {
  clay::LogInfo("LaunchMarket {}", id);
  Call("launchMarket", {id});
}

void NiloAndroidExpand::LaunchSamsungMarket(const std::string& packageName) {
  Call("launchSamsungMarket", {packageName});
}

void NiloAndroidExpand::MakeText(const std::string& text, int duration) {
  // Without the class nothing is posted. The text is captured by value, since the posted work can
  // outlive this call.
  if (!PluginSystem()) return;
  Orn::Internal::Activity::RunOnUiThread([text, duration] { Call("makeText", {text, int32_t(duration)}); });
}

bool NiloAndroidExpand::HasRecordPermissionAuthorization() {
  // Unlike the other checks, this answers true off Android and with the class missing.
  if (!NiloAndroid::IsAndroidDevice()) return true;
  auto cls = PluginSystem();
  return cls ? cls->CallBool("HasRecordPermission", {}) : true;
}

int NiloAndroidExpand::CheckExternalStoragePermission() {
  return Orn::Internal::Activity::CheckSelfPermission(kExternalStorage) ==
                 Orn::Internal::PackageManager::PERMISSION_GRANTED
             ? 0
             : -1;
}

bool NiloAndroidExpand::IsFullScreenSize() {
  float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
  // Divides the long side by the short one: 2400 by 1080 gives 2.22 and passes, 1920 by 1080 gives
  // 1.78 and does not.
  float ratio = Orn::BasicEntry::Ins().IsPortrait() ? h / w : w / h;
  return ratio >= kFullScreenRatio;
}

NativeValue AlertView::OnClickListener::Invoke(const std::string& method, const NativeArgs& args) {
  // The type is tested before std::get reads the index; any other call raises NativeError.
  if (method != "onClick" || args.size() != 1 || !std::holds_alternative<int32_t>(args[0]))
    throw NativeError(kAlertClickListener + std::string(" has no method ") + method + " of these arguments");
  // An empty callback is allowed, and the press is then dropped.
  if (alertViewDelegate) alertViewDelegate(std::get<int32_t>(args[0]));
  return {};
}

void AlertView::ShowAlert(const std::string& title, const std::string& message, const std::string& okButton,
                          const std::string& cancelButton, AlertViewDelegate callback) {
  // On this return, and without the dialog class, the callback is never called.
  if (!NiloAndroid::IsAndroidDevice()) return;
  auto cls = NativeClass::Find(kPluginAlertDialogClass);
  if (!cls) return;
  cls->CallStatic("showAlertDialog", {title, message, okButton, cancelButton,
                                      std::make_shared<OnClickListener>(std::move(callback))});
}

}  // namespace Tovaro::Product
