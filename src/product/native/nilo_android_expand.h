#pragma once
// Calls on the phone's native class PluginSystem (installed apps, markets, toasts, permissions) and the
// native alert dialog. Off Android, and with the class missing, they do nothing and answer false.
#include <functional>
#include <string>

#include "product/native/native_bridge.h"

namespace Tovaro::Product {

inline constexpr const char* kPluginSystemClass = "com.kelmor.tovaro.plugins.PluginSystem";
inline constexpr const char* kPluginAlertDialogClass = "com.kelmor.tovaro.plugins.PluginAlertDialog";
inline constexpr const char* kAlertClickListener =
    "com.kelmor.tovaro.plugins.PluginAlertDialog$OnClickListener";

class NiloAndroidExpand {
 public:
  /// True at once for the application's own identifier.
  static bool IsAppInstalled(const std::string& packageName);
  static void InstallApp(const std::string& path);
  static void UnInstallApp(const std::string& appKey);
  static void LaunchApp(const std::string& packageName);
  static void LaunchMarket(const std::string& id);
  static void LaunchSamsungMarket(const std::string& packageName);
  /// Posts the toast to the phone's UI thread and returns before it shows.
  static void MakeText(const std::string& text, int duration);
  static bool HasRecordPermissionAuthorization();
  /// 0 granted, -1 denied.
  static int CheckExternalStoragePermission();
  /// The screen's long side is at least 1.9 times its short side.
  static bool IsFullScreenSize();
};

/// The native alert: two buttons, and the index of the pressed one handed to the callback on the
/// native side's thread (queue work for the main thread there).
class AlertView {
 public:
  using AlertViewDelegate = std::function<void(int buttonIndex)>;

  class OnClickListener : public NativeListener {
   public:
    explicit OnClickListener(AlertViewDelegate d)
        : NativeListener(kAlertClickListener), alertViewDelegate(std::move(d)) {}
    NativeValue Invoke(const std::string& method, const NativeArgs& args) override;
    AlertViewDelegate alertViewDelegate;
  };

  static void ShowAlert(const std::string& title, const std::string& message, const std::string& okButton,
                        const std::string& cancelButton, AlertViewDelegate callback);
};

}  // namespace Tovaro::Product
