#pragma once
// A phone for the product layer's tests: it records every native call, answers what a test scripts
// (by method, and by protocol path for "openProtocol"), and names its distribution channel. Each test
// starts with no scenes, a fresh clock, no faults, a fresh configuration and the product's state reset.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/platform.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/content/platform.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/platform/localizer.h"
#include "framework/core/scratch_folder.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/startup/app_initializer.h"
#include "framework/framework_types.h"
#include "product/native/native_bridge.h"
#include "product/native/nilo_android.h"
#include "product/product_types.h"
#include "quiet_phone.h"

namespace Tovaro::Product::Testing {

struct Call {
  std::string className, method;
  NativeArgs args;
  /// The first argument as text ("" when it is not one).
  std::string Text(size_t i = 0) const {
    return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i])
                                                                           : "";
  }
};

class FakePhone : public QuietPhone {
 public:
  using Handler = std::function<NativeValue(const NativeArgs&)>;

  std::vector<Call> calls;
  std::map<std::string, Handler> methods;
  /// Protocol replies by path (the text after "tovaro://" and before "?"); unknown paths give no reply.
  std::map<std::string, std::function<std::string(const std::string& query)>> protocol;

  NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args,
                         NativeType type) override {
    calls.push_back({className, method, args});
    if (method == "openProtocol") {
      std::string request = std::get<std::string>(args.at(0)).substr(9);
      auto q = request.find('?');
      auto it = protocol.find(request.substr(0, q));
      if (it == protocol.end()) return std::monostate{};
      return it->second(q == std::string::npos ? "" : request.substr(q + 1));
    }
    if (auto it = methods.find(method); it != methods.end()) return it->second(args);
    return Zero(type);
  }

  /// The calls of one method, in order.
  std::vector<Call> Of(const std::string& method) const {
    std::vector<Call> out;
    for (auto& c : calls)
      if (c.method == method) out.push_back(c);
    return out;
  }
  /// The protocol requests sent, whole.
  std::vector<std::string> Requests() const {
    std::vector<std::string> out;
    for (auto& c : Of("openProtocol")) out.push_back(c.Text());
    return out;
  }
  /// Answers the path with Status 1 and this data (JSON text).
  void Reply(const std::string& path, const std::string& dataJson, int status = 1) {
    protocol[path] = [=](const std::string&) {
      std::string escaped;
      for (char c : dataJson)
        escaped += c == '"' ? std::string("\\\"") : c == '\\' ? std::string("\\\\") : std::string(1, c);
      return "{\"Status\":" + std::to_string(status) + ",\"Message\":\"\",\"Data\":\"" + escaped + "\"}";
    };
  }
};

class ProductTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The core and audio only: the content layer's launch has a start-up of its own that these tests do not
    // want.
    Orn::RegisterCoreTypes();
    Orn::RegisterAudioTypes();
    RegisterProductTypes();
    ResetProductState();
    Orn::AppInitializer::Reset();
    Orn::Localizer::Reset();
    Orn::AppSettings::Reset();
    Orn::BasicEntryInternalExt::Reset();
    clay::Platform::Reset();
    clay::Platform::SetCurrent(clay::RuntimePlatform::Android);
    clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
    // The content layer caches both folders on first use; this test's folders replace an earlier test's.
    Tovaro::Orn::Platform::Init();
    WriteConfig("[app]\n");
    phone = std::make_shared<FakePhone>();
    NativePlatform::Set(phone);
    Orn::Internal::AndroidHost::Set(phone);
  }
  void TearDown() override {
    SceneTest::TearDown();
    NativePlatform::Set(nullptr);
    Orn::Internal::AndroidHost::Set(nullptr);
    ResetProductState();
    clay::Platform::Reset();
    Orn::OrnCfg::Reload();
  }
  void WriteConfig(const std::string& text) {
    ScratchFolder::Write(folder / "orn.cfg", text);
    Orn::OrnCfg::Reload();
  }
  ScratchFolder folder;
  std::shared_ptr<FakePhone> phone;
};

}  // namespace Tovaro::Product::Testing
