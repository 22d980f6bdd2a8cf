#pragma once
// What every fake phone of the product layer's tests answers alike: it has every class, makes no objects,
// names its distribution channel in the manifest, grants every permission, runs UI work at once, and
// answers a native call nobody scripted with the asked type's zero, as a phone with nothing to say would.
// The fakes add what they record and what a test scripts (CallStatic).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/platform/android_host.h"
#include "product/native/native_bridge.h"

namespace Tovaro::Product::Testing {

class QuietPhone : public INativePlatform, public Orn::Internal::IAndroidHost {
 public:
  std::string channel = "A030";

  /// The zero of `type`: what an unscripted call answers.
  static NativeValue Zero(NativeType type) {
    switch (type) {
      case NativeType::Bool:
        return false;
      case NativeType::Int:
        return int32_t(0);
      case NativeType::Float:
        return 0.0f;
      default:
        return std::monostate{};
    }
  }

  bool HasClass(const std::string&) override { return true; }
  std::shared_ptr<NativeObject> NewObject(const std::string&, const NativeArgs&) override { return nullptr; }

  std::optional<std::string> MetaData(const std::string& key) override {
    if (key == "UMENG_CHANNEL") return channel;
    return std::nullopt;
  }
  int SdkVersion() override { return 30; }
  int CheckSelfPermission(const std::string&) override { return 0; }
  void RequestPermissions(const std::vector<std::string>&, int) override {}
  void RunOnUiThread(std::function<void()> action) override { action(); }
  void OnBackPressed() override {}
  void StartActivity(const std::string&, std::optional<int>) override {}
};

}  // namespace Tovaro::Product::Testing
