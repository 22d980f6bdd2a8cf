#pragma once
// Asks the phone to update the installed app and whether a newer version exists. Both are skipped in
// Chinese-international builds; the native side checks, downloads and installs.
#include <functional>
#include <memory>
#include <string>

#include "product/native/native_bridge.h"

namespace Tovaro::Product {

/// The native side's answer to the update check, on the thread it reports on.
class AppUpdateListener : public NativeListener {
 public:
  static constexpr const char* kInterface = "com.tovaro.listeners.AppUpdateListener";
  explicit AppUpdateListener(std::function<void(const std::string&)> updateDelegate)
      : NativeListener(kInterface), updateDelegate(std::move(updateDelegate)) {}

  void onCheckComplete(const std::string& url);
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;

  std::function<void(const std::string&)> updateDelegate;
};

struct AppUpdatePlugin {
  static void SelfUpdate(bool needProgressDialog);
  /// The answer is the newer package's address, or empty text; the editor never answers.
  static void GetUpdateInfo(const std::string& packageName, int versionCode,
                            std::function<void(const std::string&)> appUpdateListener);
  static void StartDownload(const std::string&, const std::function<void(const std::string&)>&) {}
};

}  // namespace Tovaro::Product
