/*
 * Answers the calls the game makes to a phone's native side. CallStatic records a call, lets a
 * script registered for the method answer, and otherwise goes to Answer; "openProtocol" leads on
 * to Protocol, which reads a path with JSON arguments and replies in JSON text. Answers come back
 * at once, but work on the phone's views and messages to the game's objects are posted to a queue
 * under a mutex. BeforeFrame empties that queue and runs the splash timer, so it has to be called
 * every frame for views and messages to appear.
 */
#include "host/phone/phone_stand_in.h"

#include <fmt/format.h>
#include <sys/statvfs.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "host/phone/phone_files.h"

namespace Pantrovia::Host {
namespace {

using nlohmann::json;
using Tovaro::Product::NativeBytes;
using Tovaro::Product::NativeError;
using Tovaro::Product::NativeInts;
using Tovaro::Product::NativeListener;
using Tovaro::Product::NativeObject;

constexpr const char* kPlatformSystem = "com.tovaro.kqmodule.system.jni.PlatformSystem";
constexpr const char* kPluginSystem = "com.kelmor.tovaro.plugins.PluginSystem";
constexpr const char* kAlertDialog = "com.kelmor.tovaro.plugins.PluginAlertDialog";
// The name of the scene object that Send looks up for its messages.
constexpr const char* kReceiver = "NativePluginEventHandler";
constexpr const char* kScheme = "tovaro://";
// Values of "Status" in a protocol reply; here 1 is success and 0 is failure, unlike a process's
// exit status.
constexpr int kOk = 1;
constexpr int kFailed = 0;

// Throws when the argument is missing or of another type. The result refers into `args`, so work
// that runs later must copy it.
const std::string& Text(const Tovaro::Product::NativeArgs& args, size_t i) {
  if (i >= args.size() || !std::holds_alternative<std::string>(args[i]))
    throw NativeError(fmt::format("argument {} must be a string", i));
  return std::get<std::string>(args[i]);
}

/// A native object the phone can make: text and hash maps.
class StandInObject : public NativeObject {
 public:
  explicit StandInObject(std::string className) : _className(std::move(className)) {}
  const std::string& ClassName() const override { return _className; }
  Tovaro::Product::NativeValue Call(const std::string& method, const std::string&,
                                    const Tovaro::Product::NativeArgs& args) override {
    // After Release a call throws, though ClassName still answers.
    if (_released) throw NativeError(_className + " was released");
    if (_className == "java.util.HashMap" && method == "put" && args.size() == 2) {
      auto text = [](const Tovaro::Product::NativeValue& v) {
        // Takes the text out of a wrapped string object. Another kind of value, a null pointer or
        // a foreign object gives an empty string.
        auto* o = std::get_if<std::shared_ptr<NativeObject>>(&v);
        auto* s = o && *o ? dynamic_cast<StandInObject*>(o->get()) : nullptr;
        return s ? s->text : std::string();
      };
      // Pairs are appended in call order and a repeated key is kept twice; ValueToJson later lets
      // the last one win, so a=1 then a=2 is recorded as "2".
      entries.emplace_back(text(args[0]), text(args[1]));
      return {};
    }
    throw NativeError(fmt::format("{} has no method {}", _className, method));
  }
  void Release() override { _released = true; }

  std::string text;
  std::vector<std::pair<std::string, std::string>> entries;

 private:
  std::string _className;
  bool _released = false;
};

// Makes a value readable in the record of calls. Bytes are reduced to their count, so three bytes
// become {"bytes":3}, and a listener to its interface name.
json ValueToJson(const Tovaro::Product::NativeValue& v) {
  return std::visit(
      [](auto&& x) -> json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<T, NativeBytes>)
          return json{{"bytes", x.size()}};
        else if constexpr (std::is_same_v<T, std::shared_ptr<NativeListener>>)
          return json{{"listener", x ? x->InterfaceName() : ""}};
        else if constexpr (std::is_same_v<T, std::shared_ptr<NativeObject>>) {
          json j{{"object", x ? x->ClassName() : ""}};
          // dynamic_cast of a null pointer gives null, so an empty object pointer is recorded with
          // an empty class name and no map.
          if (auto* s = dynamic_cast<StandInObject*>(x.get())) {
            json map = json::object();
            for (auto& [k, val] : s->entries) map[k] = val;
            if (!s->entries.empty()) j["map"] = std::move(map);
          }
          return j;
        } else
          return x;
      },
      v);
}

/// The path and the arguments of a protocol request.
std::pair<std::string, json> SplitRequest(const std::string& request) {
  std::string rest =
      request.starts_with(kScheme) ? request.substr(std::string_view(kScheme).size()) : request;
  auto q = rest.find('?');
  if (q == std::string::npos) return {rest, nullptr};
  // The split is at the first '?', so later ones stay in the JSON. With exceptions turned off,
  // broken JSON gives a discarded value, which is no object, and ArgText then reads each key as
  // empty.
  return {rest.substr(0, q), json::parse(rest.substr(q + 1), nullptr, false)};
}

// A missing key gives an empty string. A value that is not a string comes back as its JSON text,
// so {"value":5} yields "5".
std::string ArgText(const json& args, const char* key) {
  if (!args.is_object() || !args.contains(key)) return {};
  const json& v = args[key];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// The size of the whole disk when `total` is set, otherwise what an ordinary user may still fill;
// -1 when the system call fails.
int64_t FreeBytes(std::filesystem::path folder, bool total) {
  // The data folder may not exist yet: its disk is the one of its nearest existing parent.
  std::error_code ec;
  // The walk ends at the root, whose parent is itself; without that last test it would not end
  // there.
  while (!folder.empty() && !std::filesystem::exists(folder, ec) && folder.has_parent_path() &&
         folder.parent_path() != folder)
    folder = folder.parent_path();
  struct statvfs s {};
  if (::statvfs(folder.c_str(), &s) != 0) return -1;
  // Block counts are in units of f_frsize, and both factors are widened to 64 bits before they are
  // multiplied.
  return int64_t(total ? s.f_blocks : s.f_bavail) * int64_t(s.f_frsize);
}

}  // namespace

// The stores take their folders from _settings, because the parameter has been moved from by then.
PhoneStandIn::PhoneStandIn(Settings settings)
    : _settings(std::move(settings)),
      _sharedPreferences(_settings.dataDir / "phone" / "shared_prefs"),
      _keyChain(_settings.dataDir / "phone" / "keychain") {}

PhoneStandIn::~PhoneStandIn() = default;

nlohmann::json PhoneStandIn::ToJson(const NativeArgs& args) {
  json out = json::array();
  for (auto& a : args) out.push_back(ValueToJson(a));
  return out;
}

// Data is JSON text inside a JSON string, so a reader has to parse twice: the string en is sent as
// "Data":"\"en\"". A null value is sent as an empty string.
std::string PhoneStandIn::Reply(int status, const nlohmann::json& data, const std::string& message) {
  json reply = {{"Status", status}, {"Message", message}, {"Data", data.is_null() ? "" : data.dump()}};
  return reply.dump();
}

bool PhoneStandIn::HasClass(const std::string& className) {
  return className == kPlatformSystem || className == kPluginSystem || className == kAlertDialog;
}

// Gives null for a class it cannot make. A string made without arguments is empty; one whose first
// argument is not text throws.
std::shared_ptr<NativeObject> PhoneStandIn::NewObject(const std::string& className, const NativeArgs& args) {
  if (className != "java.util.HashMap" && className != "java.lang.String") return nullptr;
  auto o = std::make_shared<StandInObject>(className);
  if (className == "java.lang.String" && !args.empty()) o->text = Text(args, 0);
  return o;
}

Tovaro::Product::NativeValue PhoneStandIn::CallStatic(const std::string& className, const std::string& method,
                                                      const NativeArgs& args, Tovaro::Product::NativeType) {
  if (!HasClass(className)) throw NativeError(fmt::format("no native class {}", className));
  // Recorded before the answer is sought, so a call whose script or answer throws is in the record
  // too; a call on an unknown class is not.
  _calls.Emit(method, ToJson(args));
  // Scripts are found by method name alone, whatever the class. A script replaces the built-in
  // answer with its side effects: a scripted "startSplash" starts no splash timer.
  if (auto it = _scripts.find(method); it != _scripts.end()) return it->second(args);
  return Answer(className, method, args);
}

// Changes the stored state of the web view at once and leaves the drawing to a posted job. An
// unknown webView method is ignored.
Tovaro::Product::NativeValue PhoneStandIn::WebViewCall(const std::string& method, const NativeArgs& args) {
  // A margin that is missing or not a 32-bit integer counts as 0.
  auto integer = [&](size_t i) {
    return i < args.size() && std::holds_alternative<int32_t>(args[i]) ? std::get<int32_t>(args[i]) : 0;
  };
  if (method == "webViewPrepare") {
    // Preparing draws nothing: the new address and listener are used at the next redraw.
    _webView.url = Text(args, 0);
    _webView.listener =
        args.size() > 1 && std::holds_alternative<std::shared_ptr<Tovaro::Product::NativeListener>>(args[1])
            ? std::get<std::shared_ptr<Tovaro::Product::NativeListener>>(args[1])
            : nullptr;
  } else if (method == "webViewSetVisibility") {
    // Visibility and show/hide are separate flags, and the page is drawn while both are true.
    // Anything but a true bool makes it invisible.
    _webView.visible = !args.empty() && std::holds_alternative<bool>(args[0]) && std::get<bool>(args[0]);
    RedrawWebView(false);
  } else if (method == "webViewSetMargins") {
    for (size_t i = 0; i < 4; ++i) _webView.margins[i] = integer(i);
    RedrawWebView(false);
  } else if (method == "webViewShow") {
    _webView.shown = true;
    // This is the one call that reports to the listener; a change of margins or visibility redraws
    // without a second "onPageFinished".
    RedrawWebView(true);
  } else if (method == "webViewHide") {
    _webView.shown = false;
    RedrawWebView(false);
  } else if (method == "webViewDestroy") {
    _webView = {};
    RedrawWebView(false);
  }
  return {};
}

void PhoneStandIn::RedrawWebView(bool tellListener) {
  // The job reads the state when it runs, not when it was posted. After a show and a hide within
  // one frame both jobs find `shown` false, so nothing is drawn and the listener hears nothing.
  Post([this, tellListener] {
    if (!_webView.shown || !_webView.visible) {
      _views.HideWebView();
      return;
    }
    // The app's own pages: "file:///android_asset/<path>" is <path> in the package's assets.
    constexpr std::string_view kAssets = "file:///android_asset/";
    WebPage page;
    std::optional<std::filesystem::path> file;
    if (_webView.url.starts_with(kAssets)) file = AssetFile(_webView.url.substr(kAssets.size()));
    if (file && std::filesystem::is_regular_file(*file)) {
      std::ifstream in(*file, std::ios::binary);
      page =
          ParseWebPage(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    } else {
      page.blocks.push_back({1, "Webpage not available"});
      page.blocks.push_back({0, _webView.url});
    }
    auto& m = _webView.margins;
    _views.WebView(page, m[0], m[1], m[2], m[3]);
    // Sent for the "not available" page as well, so a game that waits for the page to finish goes
    // on.
    if (tellListener && _webView.listener) _webView.listener->Invoke("onPageFinished", {_webView.url});
  });
}

// Calls the listener straight away on the caller's thread, not through the queue. False means that
// no listener is stored under the name.
bool PhoneStandIn::PressLogFunction(const std::string& name) {
  auto it = _logFunctions.find(name);
  if (it == _logFunctions.end() || !it->second) return false;
  it->second->Invoke("onClick", {});
  return true;
}

// Holds one handler a method; a later one replaces the earlier.
void PhoneStandIn::Script(const std::string& method, Handler handler) {
  _scripts[method] = std::move(handler);
}

// The handler's text goes back to the game unchanged, so it has to be a whole reply in the form
// Reply builds. Its argument is null when the request has no '?'.
void PhoneStandIn::ScriptProtocol(const std::string& path,
                                  std::function<std::string(const nlohmann::json&)> handler) {
  _protocolScripts[path] = std::move(handler);
}

Tovaro::Product::NativeValue PhoneStandIn::Answer(const std::string& className, const std::string& method,
                                                  const NativeArgs& args) {
  if (method == "openProtocol") return Protocol(Text(args, 0));
  if (method == "startSplash") {
    // The flags change at once and the view follows from the queue. Clearing the end flag and the
    // time lets a second splash run its full length.
    _splashShowing = true;
    _splashEnded = false;
    _splashTime = 0;
    Post([this] { _views.ShowSplash(); });
    return {};
  }
  if (method == "removeSplashView") {
    // Stops the timer in BeforeFrame, so a splash removed before its end sends no "END_SPLASH".
    _splashShowing = false;
    Post([this] { _views.HideSplash(); });
    return {};
  }
  if (method.starts_with("webView")) return WebViewCall(method, args);
  if (method == "addGameLog") {
    // The phone's own log viewer keeps the last lines it was handed.
    int32_t level =
        args.size() > 2 && std::holds_alternative<int32_t>(args[2]) ? std::get<int32_t>(args[2]) : 0;
    _logViewer.push_back({Text(args, 0), Text(args, 1), level});
    // One line is added and at most one dropped, so the viewer never holds more than
    // kLogViewerLines.
    if (_logViewer.size() > kLogViewerLines) _logViewer.pop_front();
    return {};
  }
  if (method == "addLogFunction") {
    if (args.size() > 1 && std::holds_alternative<std::shared_ptr<Tovaro::Product::NativeListener>>(args[1]))
      _logFunctions[Text(args, 0)] = std::get<std::shared_ptr<Tovaro::Product::NativeListener>>(args[1]);
    return {};
  }
  if (method == "getLanguage") return _settings.language;
  if (method == "getStringForKey") {
    // A switch that was not set reads "0", here as in the protocol's "base/getStringForKey".
    auto it = _switches.find(Text(args, 0));
    return it != _switches.end() ? it->second : std::string("0");
  }
  if (method == "getDeviceModel") return std::string("Pantrovia Desktop");
  if (method == "getDeviceManufacturer") return std::string("Pantrovia");
  if (method == "getDeviceId" || method == "getAndroidID") return std::string("desktop");
  if (method == "getAppAge") return std::string("0");
  if (method == "getSDCardPermission") return true;
  if (method == "getSDCardPath") return (_settings.dataDir / "sdcard").string();
  if (method == "getSDAvailableSize")
    return fmt::format("{} MB", FreeBytes(_settings.dataDir, false) / 1048576);
  // Whole units of 1024 * 1024 bytes: 3221225472 bytes read "3072 MB". A failed query of -1
  // divides to 0 and reads "0 MB".
  if (method == "getSDTotalSize") return fmt::format("{} MB", FreeBytes(_settings.dataDir, true) / 1048576);
  if (method == "getScreenSizeOfDevice") return 10.0f;
  if (method == "readFromAssets") {
    auto file = AssetFile(Text(args, 0));
    return file ? PhoneFiles::Read(*file) : Tovaro::Product::NativeValue{};
  }
  if (method == "checkFileInFilesDir" || method == "readFromFilesDir" || method == "writeToFilesDir") {
    // The three methods share one name check but treat a refused name differently: the check
    // answers false, the read gives null and the write throws.
    auto file = PrivateFile(Text(args, 0));
    if (method == "checkFileInFilesDir") return file && std::filesystem::is_regular_file(*file);
    if (method == "readFromFilesDir") return file ? PhoneFiles::Read(*file) : Tovaro::Product::NativeValue{};
    if (!file) throw NativeError("writeToFilesDir: '" + Text(args, 0) + "' leaves the files folder");
    if (args.size() < 2 || !std::holds_alternative<NativeBytes>(args[1]))
      throw NativeError("writeToFilesDir takes a path and a byte[]");
    PhoneFiles::Write(*file, std::get<NativeBytes>(args[1]));
    return {};
  }
  if (method == "checkFileInSdcardDir" || method == "readFromSdcardDir") {
    auto file = PhoneFiles::Inside(_settings.dataDir / "sdcard", Text(args, 0));
    if (method == "checkFileInSdcardDir") return file && std::filesystem::is_regular_file(*file);
    return file ? PhoneFiles::Read(*file) : Tovaro::Product::NativeValue{};
  }
  if (method == "showToast" || method == "makeText") {
    // The text is copied into the job, as the arguments may be gone when it runs.
    Post([this, text = Text(args, 0)] { _views.Toast(text); });
    return {};
  }
  if (method == "showVerify") {
    // A preset answer skips the panel but still travels as a queued message, so the game gets it
    // after this call has returned, as it would from the panel.
    if (_gateAnswer)
      Send("VERIFY_CALLBACK", *_gateAnswer);
    else
      Post([this] { ShowGate(); });
    return {};
  }
  if (method == "showExitGameDialog") {
    Post([this] {
      // Pictures a child reads without words: play on, or close the game.
      _views.Panel("ExitDialog", "Leave Pantrovia?", "See you soon!",
                   {{"Stay", nullptr, "ui/theme/button_play"},
                    {"Leave",
                     [this] {
                       if (onQuit) onQuit();
                     },
                     "ui/theme/button_close"}},
                   /*backChoice=*/0);
    });
    return {};
  }
  if (method == "showParentCenter") {
    ShowPage("ParentCenter", Texts().parentTitle, Texts().parentLine);
    return {};
  }
  if (method == "isAppInstalled" || method == "existsApk" || method == "isOpenLocalBox" ||
      method == "adIsReady" || method == "vungleIsReady" || method == "hasAd" ||
      method == "checkDownloadMarket" || method == "isUpdate" || method == "showNative4Ly")
    return false;
  if (method == "HasRecordPermission") return true;
  if (className == kAlertDialog) return {};
  // Everything else (ads, analytics, web views, stores, share, speech) is recorded and goes nowhere.
  return {};
}

// Scripts come first, then exact paths, then whole groups by prefix. Replies are text in the form
// of Reply, except that a script's text is passed on as it is.
std::string PhoneStandIn::Protocol(const std::string& request) {
  auto [path, args] = SplitRequest(request);
  if (auto it = _protocolScripts.find(path); it != _protocolScripts.end()) return it->second(args);
  if (path == "base/getLanguage") return Reply(kOk, _settings.language);
  if (path == "base/getStringForKey") {
    auto it = _switches.find(ArgText(args, "key"));
    return Reply(kOk, it != _switches.end() ? it->second : std::string("0"));
  }
  if (path == "base/getSharedPreferences") {
    std::string key = ArgText(args, "key");
    // A key that is absent fails, while a stored empty value succeeds; the game can tell the two
    // apart.
    if (!_sharedPreferences.HasKey(key)) return Reply(kFailed, nullptr, "no such preference");
    return Reply(kOk, _sharedPreferences.GetString(key));
  }
  if (path == "base/setSharedPreferences") {
    _sharedPreferences.SetString(ArgText(args, "key"), ArgText(args, "value"));
    // Saved on each change, so the status tells whether the save worked, not merely that the value
    // was taken.
    return Reply(_sharedPreferences.Save() ? kOk : kFailed);
  }
  if (path == "base/getKeyChain") {
    std::string key = ArgText(args, "key");
    if (!_keyChain.HasKey(key)) return Reply(kFailed, nullptr, "no such key");
    return Reply(kOk, _keyChain.GetString(key));
  }
  if (path == "base/setKeyChain") {
    _keyChain.SetString(ArgText(args, "key"), ArgText(args, "value"));
    return Reply(_keyChain.Save() ? kOk : kFailed);
  }
  if (path == "base/deleteKeyChain") {
    _keyChain.DeleteKey(ArgText(args, "key"));
    return Reply(_keyChain.Save() ? kOk : kFailed);
  }
  if (path == "base/getMetaData") {
    auto value = MetaData(ArgText(args, "key"));
    return value ? Reply(kOk, *value) : Reply(kFailed, nullptr, "no such meta-data");
  }
  if (path == "base/exit" || path == "base/exitGameForHubora") {
    // Posted, so the game has its reply before onQuit runs.
    Post([this] {
      if (onQuit) onQuit();
    });
    return Reply(kOk);
  }
  if (path == "util/getSDAvailableSizeByte") return Reply(kOk, FreeBytes(_settings.dataDir, false));
  if (path == "util/getSDTotalSizeByte") return Reply(kOk, FreeBytes(_settings.dataDir, true));
  if (path == "file/assetsPathFiles") return Reply(kOk, PhoneFiles::List(_settings.assetsDir));
  if (path == "business/getSoundPath") return Reply(kOk);  // no language packages on this phone
  if (path == "business/showParentCenter") {
    ShowPage("ParentCenter", Texts().parentTitle, Texts().parentLine);
    return Reply(kOk);
  }
  if (path == "business/showWebPrivacyAgreement" || path == "business/showSmallPrivacyAgreement") {
    ShowPage("Privacy", Texts().privacyTitle, Texts().privacyLine);
    return Reply(kOk);
  }
  if (path == "account/isLogin") return Reply(kOk, false);
  if (path == "account/getUserInfo") return Reply(kFailed, nullptr, "not logged in");
  // The object is turned into text before Reply encodes it, so decoding Data gives the string "{}"
  // and not an object.
  if (path == "account/getHeaderInfo") return Reply(kOk, json::object().dump());
  // Reward videos are not available here unless a test scripts them.
  if (path == "business/isInspireOpen" || path == "business/isPlayInspireVideo") return Reply(kOk, false);
  // Has to stay below the single "business/" paths above: the prefix would swallow them and reply
  // with success and no data.
  if (path.starts_with("business/") || path.starts_with("analysis/") || path.starts_with("apk/") ||
      path.starts_with("hubora/") || path.starts_with("soundevaluation/") || path == "account/loginOut")
    return Reply(kOk);
  // An unknown path is reported as a failure, unlike an unknown method in Answer, which gives
  // null.
  return Reply(kFailed, nullptr, "unknown protocol " + path);
}

// Channel names come from the settings, so a run can take another channel without a new build.
std::optional<std::string> PhoneStandIn::MetaData(const std::string& key) {
  if (key == "UMENG_CHANNEL") return _settings.channel;
  if (key == "FIRST_PUBLISH") return std::string("false");
  return std::nullopt;
}

// Nothing is asked and no result is sent; "HasRecordPermission" answers true without it.
void PhoneStandIn::RequestPermissions(const std::vector<std::string>&, int) {}

void PhoneStandIn::RunOnUiThread(std::function<void()> action) { Post(std::move(action)); }

void PhoneStandIn::OnBackPressed() {
  Post([this] {
    if (onQuit) onQuit();
  });
}

void PhoneStandIn::StartActivity(const std::string& action, std::optional<int>) {
  clay::LogInfo("phone: the activity for {} opens over the game and closes", action);
}

std::optional<std::filesystem::path> PhoneStandIn::PrivateFile(const std::string& name) const {
  return PhoneFiles::Inside(_settings.dataDir / "phone" / "files", name);
}

std::optional<std::filesystem::path> PhoneStandIn::AssetFile(const std::string& name) const {
  return PhoneFiles::Inside(_settings.assetsDir, name);
}

// May be called from another thread. The work runs in BeforeFrame, on the thread that calls it, in
// the order posted.
void PhoneStandIn::Post(std::function<void()> work) {
  std::lock_guard lock(_queueMutex);
  _queue.push_back(std::move(work));
}

void PhoneStandIn::Send(std::string name, std::string text) {
  Post([name = std::move(name), text = std::move(text)] {
    // The receiver is looked up when the job runs, so an object made after Send still gets the
    // message. If there is none by then, the message is dropped with a warning.
    clay::Object* receiver = clay::Object::Find(kReceiver);
    if (!receiver) {
      clay::LogWarning("phone: no object '{}' takes the message {}", kReceiver, name);
      return;
    }
    if (!receiver->SendMessage(name, clay::Box(text)))
      clay::LogWarning("phone: '{}' has no message {}", kReceiver, name);
  });
}

void PhoneStandIn::ShowGate() {
  // A question a young child cannot read; every way out answers the game.
  auto answer = [this](const char* text) { return [this, text] { Send("VERIFY_CALLBACK", text); }; };
  _views.Panel("Gate", Texts().gateTitle, Texts().gateLine,
               {{"3", answer("0")}, {"7", answer("1")}, {"9", answer("0")}, {"X", answer("0")}});
}

const PhonePageTexts& PhoneStandIn::Texts() const { return PhonePageTextsFor(_settings.language); }

void PhoneStandIn::ShowPage(const std::string& name, const std::string& title, const std::string& line) {
  // A page closes on a green tick a child reads without words.
  Post([this, name, title, line] {
    _views.Panel(name, title, line, {{"OK", nullptr, "ui/theme/button_ok"}});
  });
}

// Order matters here: views advance and the back key is taken before the game sees its input, the
// splash is checked next, and the queue is emptied last so that work posted by the earlier steps
// runs in the same call.
void PhoneStandIn::BeforeFrame(double unscaledDelta) {
  _views.Advance(unscaledDelta);
  // A panel of the phone's own takes the back key, as a system dialog does: it closes (staying, or
  // answering no), and the game underneath never sees the press.
  if (_views.AnyPanelShown() && clay::Input::TakeQueuedKey("Escape")) _views.Back();
  // Build scene 1 takes the splash view away as it starts; one that does not (a stand-in for it) still
  // gets the game shown once it is active.
  if (_splashEnded && _views.SplashShown())
    if (auto* active = clay::SceneManager::ActiveScene(); active && active->BuildIndex() > 0) {
      clay::LogInfo("phone: the splash view closes as build scene {} is active", active->BuildIndex());
      _splashShowing = false;
      _views.HideSplash();
    }
  if (_splashShowing && !_splashEnded) {
    // When startupFinished is set it alone decides the end; otherwise the summed time does. Ten
    // steps of 0.1 add up to 0.9999999999999999, which the small margin lets count as 1.
    _splashTime += unscaledDelta;
    // Frame times summed in floating point fall a hair short of a whole number of seconds.
    if (startupFinished ? startupFinished() : _splashTime + 1e-9 >= kSplashSeconds) {
      // Set before the message goes out, and it closes this branch, so one splash sends one
      // "END_SPLASH".
      _splashEnded = true;
      Send("END_SPLASH");
    }
  }
  std::deque<std::function<void()>> work;
  {
    std::lock_guard lock(_queueMutex);
    // The jobs are taken out under the lock and run without it, so a job may call Post itself.
    // What it posts waits for the next call, which keeps a job that posts again from looping here
    // for ever.
    work.swap(_queue);
  }
  for (auto& w : work) w();
}

}  // namespace Pantrovia::Host
