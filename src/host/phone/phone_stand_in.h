#pragma once
// The desktop's phone: it answers the game's native calls as an Android device would, by class and
// method name, and records each call for the driver. Tests script replies. It keeps the phone's own
// state (shared preferences, the key store, the private files folder) in the data folder, shows the
// splash and ends it, and delivers its messages to the game between frames, never inside a call.
// Ads, analytics, store, share and speech calls are recorded and go nowhere: nothing leaves the machine.
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/assets/preferences.h"
#include "engine/base/signal.h"
#include "framework/core/platform/android_host.h"
#include "host/phone/phone_pages.h"
#include "host/phone/phone_views.h"
#include "product/native/native_bridge.h"

namespace Pantrovia::Host {

class PhoneStandIn : public Tovaro::Product::INativePlatform, public Tovaro::Orn::Internal::IAndroidHost {
 public:
  using NativeValue = Tovaro::Product::NativeValue;
  using NativeArgs = Tovaro::Product::NativeArgs;

  struct Settings {
    std::string channel = "A030";
    std::string language;  // the user's language code ("en", "zh", "zht")
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;  // the application package's assets
    std::string identifier;
  };

  /// How long the splash shows before the phone says it may end, unless `startupFinished` answers.
  static constexpr double kSplashSeconds = 1.5;
  static constexpr int kSdkVersion = 30;

  explicit PhoneStandIn(Settings settings);
  ~PhoneStandIn() override;

  // ---- the native classes ----
  bool HasClass(const std::string& className) override;
  NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args,
                         Tovaro::Product::NativeType result) override;
  std::shared_ptr<Tovaro::Product::NativeObject> NewObject(const std::string& className,
                                                           const NativeArgs& args) override;

  // ---- the Android host ----
  std::optional<std::string> MetaData(const std::string& key) override;
  int SdkVersion() override { return kSdkVersion; }
  int CheckSelfPermission(const std::string&) override { return 0; }
  void RequestPermissions(const std::vector<std::string>& permissions, int requestCode) override;
  /// Runs between frames, like the phone's UI thread handing work back.
  void RunOnUiThread(std::function<void()> action) override;
  void OnBackPressed() override;
  void StartActivity(const std::string& action, std::optional<int> requestCode) override;

  /// Every native call: its method and its arguments, in order.
  clay::Signal<const std::string&, const nlohmann::json&>& Calls() { return _calls; }
  /// A message from the phone to the game, delivered before the next frame.
  void Send(std::string name, std::string text = {});
  /// The phone's time passes and its messages reach the game; runs before each frame.
  void BeforeFrame(double unscaledDelta);

  // ---- scripting ----
  using Handler = std::function<NativeValue(const NativeArgs&)>;
  /// Replaces the answer to a native method (any class).
  void Script(const std::string& method, Handler handler);
  /// Replaces the answer to a protocol path: the handler receives the arguments (null without) and gives
  /// the reply's JSON text, or the empty text for none.
  void ScriptProtocol(const std::string& path,
                      std::function<std::string(const nlohmann::json& args)> handler);
  /// Answers the native gate at once with this text ("1" passed, anything else cancelled) instead of
  /// showing it; null shows it again.
  void SetGateAnswer(std::optional<std::string> answer) { _gateAnswer = std::move(answer); }
  /// The text of an ad switch (default "0", off).
  void SetSwitch(const std::string& key, std::string value) { _switches[key] = std::move(value); }
  /// Asked to close the app (the exit dialog, "base/exit").
  std::function<void()> onQuit;
  /// Whether the game's start-up has finished, asked before each frame while the splash shows. When
  /// given, the splash ends in the first frame it answers true: the desktop has no logo of the phone's
  /// own to hold on screen, so nobody waits on it.
  std::function<bool()> startupFinished;

  /// One line of the phone's own log viewer ("addGameLog"): the text, its tag and its level.
  struct LogViewerLine {
    std::string message, tag;
    int level = 0;
  };
  static constexpr size_t kLogViewerLines = 2000;
  const std::deque<LogViewerLine>& LogViewer() const { return _logViewer; }
  /// Presses a command button of the log viewer ("addLogFunction"); false when there is none.
  bool PressLogFunction(const std::string& name);
  size_t LogFunctionCount() const { return _logFunctions.size(); }

  /// The web view's state as the game set it.
  struct WebViewState {
    std::string url;
    std::shared_ptr<Tovaro::Product::NativeListener> listener;
    int margins[4] = {0, 0, 0, 0};  // left, top, right, bottom in pixels
    bool visible = false, shown = false;
  };
  const WebViewState& WebView() const { return _webView; }

  bool SplashShowing() const { return _splashShowing; }
  PhoneViews& Views() { return _views; }
  bool SplashEnded() const { return _splashEnded; }

  /// The arguments as the driver shows them.
  static nlohmann::json ToJson(const NativeArgs& args);
  /// A protocol reply: {"Status", "Message", "Data"}, the data as JSON text.
  static std::string Reply(int status, const nlohmann::json& data = nullptr, const std::string& message = {});

 private:
  NativeValue Answer(const std::string& className, const std::string& method, const NativeArgs& args);
  std::string Protocol(const std::string& request);
  std::optional<std::filesystem::path> PrivateFile(const std::string& name) const;
  std::optional<std::filesystem::path> AssetFile(const std::string& name) const;
  void Post(std::function<void()> work);
  void ShowGate();
  /// The words of the phone's own pages, in the phone's language.
  const PhonePageTexts& Texts() const;
  void ShowPage(const std::string& name, const std::string& title, const std::string& line);
  Tovaro::Product::NativeValue WebViewCall(const std::string& method, const NativeArgs& args);
  /// Draws the web view as it now stands, between frames.
  void RedrawWebView(bool tellListener);

  Settings _settings;
  clay::Signal<const std::string&, const nlohmann::json&> _calls;
  std::map<std::string, Handler> _scripts;
  std::map<std::string, std::function<std::string(const nlohmann::json&)>> _protocolScripts;
  std::map<std::string, std::string> _switches;
  std::optional<std::string> _gateAnswer;
  std::deque<LogViewerLine> _logViewer;
  WebViewState _webView;
  std::map<std::string, std::shared_ptr<Tovaro::Product::NativeListener>> _logFunctions;
  PhoneViews _views;
  clay::Preferences _sharedPreferences;
  clay::Preferences _keyChain;

  std::mutex _queueMutex;
  std::deque<std::function<void()>> _queue;

  bool _splashShowing = false;
  bool _splashEnded = false;
  double _splashTime = 0;
};

}  // namespace Pantrovia::Host
