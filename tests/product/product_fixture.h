#pragma once
// A phone for the product layer's tests: it answers the native calls of PlatformSystem, records each one
// with its text arguments, answers protocol paths as scripted (success with no data otherwise), and
// carries the manifest's channel. The fixture installs it on an Android device with a language, an
// orn.cfg and built-in resources of the test's own.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "engine/base/platform.h"
#include "engine/scene/scene_fixture.h"
#include "framework/content/platform.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/platform/localizer.h"
#include "framework/core/scratch_folder.h"
#include "framework/core/settings/app_settings.h"
#include "framework/framework_types.h"
#include "product/native/native_bridge.h"
#include "product/product_types.h"
#include "quiet_phone.h"

namespace ProductTesting {

using nlohmann::json;

struct NativeCall {
  std::string method;
  std::vector<std::string> texts;  // the text arguments, in order
  json args = json::array();       // every argument: texts, numbers and booleans as themselves
};

struct ProtocolCall {
  std::string path;
  json args;        // null without arguments
  std::string raw;  // the arguments as sent, members in their order
};

class FakePhone : public Tovaro::Product::Testing::QuietPhone {
 public:
  using NativeValue = Tovaro::Product::NativeValue;
  using NativeArgs = Tovaro::Product::NativeArgs;

  std::vector<NativeCall> calls;
  std::vector<ProtocolCall> protocols;
  /// Answers by method (the protocol excepted); unscripted methods answer nothing.
  std::map<std::string, std::function<NativeValue(const NativeArgs&)>> methods;
  /// Reply texts by protocol path; unscripted paths succeed without data.
  std::map<std::string, std::function<std::string(const json&)>> replies;

  static std::string Reply(int status, const json& data = nullptr) {
    return json{{"Status", status}, {"Message", ""}, {"Data", data.is_null() ? "" : data.dump()}}.dump();
  }

  NativeValue CallStatic(const std::string&, const std::string& method, const NativeArgs& args,
                         Tovaro::Product::NativeType type) override {
    NativeCall call{method, {}};
    for (auto& a : args) {
      if (auto* s = std::get_if<std::string>(&a)) call.texts.push_back(*s);
      std::visit(
          [&](auto&& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> ||
                          std::is_same_v<T, bool> || std::is_same_v<T, float>)
              call.args.push_back(v);
            else
              call.args.push_back(nullptr);
          },
          a);
    }
    calls.push_back(call);
    if (method == "openProtocol") return Protocol(call.texts.at(0));
    if (auto it = methods.find(method); it != methods.end()) return it->second(args);
    return Zero(type);
  }

  /// The native calls of that method, in order.
  std::vector<NativeCall> Calls(const std::string& method) const {
    std::vector<NativeCall> out;
    for (auto& c : calls)
      if (c.method == method) out.push_back(c);
    return out;
  }
  /// The protocol requests to that path, in order.
  std::vector<ProtocolCall> Requests(const std::string& path) const {
    std::vector<ProtocolCall> out;
    for (auto& p : protocols)
      if (p.path == path) out.push_back(p);
    return out;
  }

 private:
  std::string Protocol(const std::string& request) {
    std::string rest = request.substr(request.starts_with("tovaro://") ? 9 : 0);
    auto q = rest.find('?');
    ProtocolCall call{rest.substr(0, q), nullptr, ""};
    if (q != std::string::npos) {
      call.raw = rest.substr(q + 1);
      call.args = json::parse(call.raw, nullptr, false);
    }
    protocols.push_back(call);
    if (auto it = replies.find(call.path); it != replies.end()) return it->second(call.args);
    return Reply(1);
  }
};

/// The game's language, as the test sets it.
struct FixedLanguage : Tovaro::Orn::ILocalization {
  std::string code = "en";
  std::string GetLanguageString() override { return code; }
  bool IsLanguageSupported(const std::string& lang) override { return lang == code; }
};

class ProductTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The core and audio only: once registered, the content layer's launch would join every later start-up
    // of this test program.
    Tovaro::Orn::RegisterCoreTypes();
    Tovaro::Orn::RegisterAudioTypes();
    Tovaro::Product::RegisterProductTypes();
    Tovaro::Product::ResetProductState();
    clay::Platform::SetCurrent(clay::RuntimePlatform::Android);
    clay::AppFolders::SetStreamingAssetsPath(folder.Path().string());
    // The content layer caches both folders on first use; this test's folders replace an earlier test's.
    Tovaro::Orn::Platform::Init();
    clay::Resources::SetBuiltinRoot(folder.Path());
    phone = std::make_shared<FakePhone>();
    Tovaro::Product::NativePlatform::Set(phone);
    Tovaro::Orn::Internal::AndroidHost::Set(phone);
    language = std::make_shared<FixedLanguage>();
    Tovaro::Orn::Localizer::SetLocalier(language);
    Config("");
  }
  void TearDown() override {
    SceneTest::TearDown();
    Tovaro::Product::ResetProductState();
    Tovaro::Orn::AppSettings::Reset();
    Tovaro::Product::NativePlatform::Set(nullptr);
    Tovaro::Orn::Internal::AndroidHost::Set(nullptr);
    Tovaro::Orn::Localizer::Reset();
    Tovaro::Orn::BasicEntryInternalExt::Reset();
    clay::Platform::Reset();
    clay::Resources::Reset();
    Tovaro::Orn::OrnCfg::Reload();
  }
  /// The [app] section of orn.cfg, as lines "key = value".
  void Config(const std::string& appLines) {
    ScratchFolder::Write(folder / "orn.cfg", "[app]\n" + appLines + "\n");
    Tovaro::Orn::OrnCfg::Reload();
  }

  ScratchFolder folder;
  std::shared_ptr<FakePhone> phone;
  std::shared_ptr<FixedLanguage> language;
};

}  // namespace ProductTesting
