#pragma once
// Debug tooling beside the in-game console: `LogCat` forwards every engine log line to the phone's own
// log viewer and registers debug commands there; `WindowDebug` shows the last lines of a debug trail in
// large blue text within the lower half of the screen; `DebugBuild` holds logging shorthands. Each acts in
// debug builds on the device only.
//
//   HelperSingleton<WindowDebug>::Instance()->WinDebug("场景进入：" + id);
//   // a debug command, shown as a button by the phone's viewer:
//   Register<Cheats>(m, "Pantrovia.Cheats").Method("AddCoins", &Cheats::AddCoins)
//       .MethodAttribute(MethodEntryAttribute::kAttributeName, MethodEntryAttribute::Mark("coins", {100}));
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/box.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/singleton.h"
#include "product/native/native_bridge.h"
#include "ui/logcat/log_console.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn::LogCat {

/// The native viewer's levels.
enum class NLogType : int32_t { VERBOSE = 0, DEBUG = 1, INFO = 2, WARN = 3, ERROR = 4, ASSERT = 5 };
BOOST_DESCRIBE_ENUM(NLogType, VERBOSE, DEBUG, INFO, WARN, ERROR, ASSERT)

struct MethodEntry;

/// Marks a static method as a debug command: its name in the viewer and the arguments it is called with.
struct MethodEntryAttribute {
  static constexpr const char* kAttributeName = "Tovaro.Orn.LogCat.MethodEntryAttribute";

  std::string Description;
  std::vector<clay::Box> Args;

  MethodEntryAttribute() = default;
  MethodEntryAttribute(std::string description, std::vector<clay::Box> args)
      : Description(std::move(description)), Args(std::move(args)) {}
  /// The attribute's value as a registration declares it on a method.
  static clay::Box Mark(const std::string& description, std::vector<clay::Box> args);
  /// Description, then ", " and each argument.
  std::string ToString() const;

  /// The commands found in the game's code, found once on first use.
  static const std::vector<MethodEntry>& MethodEntrys();
  /// Every registered type, every static method it declares, every mark on it, in that order.
  static std::vector<MethodEntry> GetMethodEntrys();
};

/// A command: its mark and the static method it calls.
struct MethodEntry {
  MethodEntryAttribute attribute;
  const clay::MethodInfo* method = nullptr;
};

/// A command for the viewer: its action behind a proxy of the native listener interface.
class LogFuncListener {
 public:
  static constexpr const char* kInterfaceName = "com.tovaro.listeners.LogFuncListener";

  /// What the native side holds; onClick runs on the native side's thread and queues the action.
  class LogFunction : public Tovaro::Product::NativeListener {
   public:
    explicit LogFunction(std::function<void()> func)
        : NativeListener(kInterfaceName), _func(std::move(func)) {}
    void onClick();
    Tovaro::Product::NativeValue Invoke(const std::string& method,
                                        const Tovaro::Product::NativeArgs& args) override;

   private:
    std::function<void()> _func;
  };

  /// In the editor and on iOS no proxy is made.
  explicit LogFuncListener(std::function<void()> action);
  std::shared_ptr<LogFunction> GetLogFunction() const { return _logFunction; }

 private:
  std::shared_ptr<LogFunction> _logFunction;
};

/// The forwarder of engine log lines to the phone's viewer (one, kept across scene loads).
class LogCat : public clay::Component {
 public:
  /// The tag of every forwarded line: the engine's name.
  static constexpr const char* kTag = "clay";

  static NLogType handleLogType(LogType type);
  /// The engine's log handler: the message with its stack trace, at the kind's level.
  static void AddLog(const std::string& logString, const std::string& stackTrace, LogType type);
  /// From any thread: the line reaches the viewer on the main thread.
  static void AddLog(const std::string& msg, const std::string& kind, NLogType type);
  static void AddLogToConsole(const std::string& msg, const std::string& kind, NLogType type);
  static void AddFunction(const std::string& name, const LogFuncListener& listener);
  /// Registers every marked method as a command.
  static void InitFunc();

  void Awake() override;
  void OnDestroy() override;

 private:
  int _sink = -1;

 public:
  BOOST_DESCRIBE_CLASS(LogCat, (clay::Component), (), (), ())
};

}  // namespace Tovaro::Orn::LogCat

namespace Tovaro::Orn {

/// The on-screen debug trail: keeps the last eleven lines and shows the newest of them that fit the lower
/// half of the screen, in debug builds on the device only. It lies under the console's window and bar, and
/// steps aside while a screen it gives way to stands, so its lines never hide those screens' buttons.
class WindowDebug : public HelperSingleton<WindowDebug> {
 public:
  static constexpr int kMaxLines = 11;
  /// In pixels.
  static constexpr float kFontSize = 30;
  /// Under the console's canvas (29000), over the game's own screens.
  static constexpr int kSortingOrder = 28900;

  void WinDebug(const std::string& s);
  /// While `screen` is active in the hierarchy the trail is hidden (the pause board and its level panel, the
  /// older menu); a screen that goes is forgotten. Does nothing outside debug builds.
  static void GiveWayTo(clay::Object* screen);
  /// Whether the trail stands aside for one of those screens now.
  bool GivesWay() const;
  const std::string& Shown() const { return m_debug; }
  const std::deque<std::string>& Lines() const { return m_debugList; }

  void Start() override;
  /// The GUI pass: the newest lines that fit the lower half of the screen.
  void Update() override;

 private:
  std::deque<std::string> m_debugList;
  std::string m_debug;
  std::vector<clay::Ref<clay::Object>> _givesWayTo;
  clay::Ref<clay::Text> _label;
  // What the label was last laid out for.
  std::string _laidFor;
  glm::vec2 _laidIn{0};

 public:
  BOOST_DESCRIBE_CLASS(WindowDebug, (HelperSingleton<WindowDebug>), (), (), ())
};

/// Logging shorthands.
struct DebugBuild {
  static void Log(const std::string& s);
  static void Log(float f);
  /// At the engine's error level.
  static void LogWarning(const std::string& s);
};

/// A stand-in for a cloud log service: takes lines and keeps none.
class AVOSCloud : public clay::Component {
 public:
  void AddLogToAVOSCloud(const std::string& logString, const std::string& stackTrace, LogCat::LogType type);
  BOOST_DESCRIBE_CLASS(AVOSCloud, (clay::Component), (), (), ())
};

/// A test bench for the console: twenty sample lines at start, and four buttons that write one more of
/// each kind.
class InitAuto : public clay::Component {
 public:
  void Start() override;
  void Update() override;
  /// One sample line of `kind` with the next running number.
  void Write(LogCat::LogType kind);
  int Count() const { return _count; }

 private:
  int _count = 0;

 public:
  BOOST_DESCRIBE_CLASS(InitAuto, (clay::Component), (), (), ())
};

void RegisterLogCatTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn
