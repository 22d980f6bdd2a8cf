#pragma once
// What the package downloads ask of the phone: free storage, a toast, the parental gate before a download
// on mobile data, and the native store of the child-package list. By default each goes through the native
// bridge (NiloAndroid, NiloAndroidExpand, ParentVerification, OpenProtocol); tests replace single answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "product/parent/parent_verification.h"

namespace Tovaro::Product {

struct DownloadServices {
  /// Free storage in MB; -1 when unknown.
  std::function<int32_t()> freeSpaceMB;
  /// A native toast with its duration code.
  std::function<void(const std::string& text, int duration)> makeText;
  /// Opens the gate: `onComplete` when passed, `onCancel` otherwise (at once when no gate can open).
  std::function<void(VerifyType, std::function<void()> onComplete, std::function<void()> onCancel)> verify;
  /// The native shared preference of that key; null when the native side gives none.
  std::function<std::optional<std::string>(const std::string& key)> getSharedPreference;
  std::function<void(const std::string& key, const std::string& value)> setSharedPreference;

  static DownloadServices& Current();
  /// Back to the native bridge's answers (tests and the driver between runs).
  static void Reset();
};

/// NiloAndroid.GetSDCardAvailableSizeInMB.
int32_t GetSDCardAvailableSizeInMB();

}  // namespace Tovaro::Product
