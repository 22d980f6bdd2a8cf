/*
 * Sends engine log lines to the phone's native viewer, offers marked static methods there as
 * commands, and draws a trail of recent debug lines on screen. On a device, a log sink set in
 * LogCat::Awake hands lines on to the main thread, where a native call passes them over. Commands
 * run the other way: InitFunc wraps each marked method in a listener, and a click queues the
 * action on the main thread. WindowDebug stands apart: WinDebug fills a short list and Update lays
 * it out. InitAuto feeds sample lines to the console.
 */
#include "ui/logcat/log_cat.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/text.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/thread/thread_helper.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Orn::LogCat {
namespace {

using Tovaro::Product::NiloAndroid;

bool OnDevice() { return clay::Platform::Current() != clay::RuntimePlatform::Editor; }

// A forwarded line that logs on its way (a failing native call) is not forwarded again.
thread_local bool forwarding = false;

std::string BoxText(const clay::Box& b) {
  if (b.IsNull()) return "null";
  return b.ToString();
}

}  // namespace

// ---- commands ----

clay::Box MethodEntryAttribute::Mark(const std::string& description, std::vector<clay::Box> args) {
  // GetMethodEntrys reads these two parts by position, so both places must change together.
  // Mark("coins", {100}) gives ["coins", [100]].
  return clay::Box(clay::BoxList{clay::Box(description), clay::Box(clay::BoxList(std::move(args)))});
}

std::string MethodEntryAttribute::ToString() const {
  std::string s = Description;
  for (const auto& a : Args) s += ", " + BoxText(a);
  return s;
}

std::vector<MethodEntry> MethodEntryAttribute::GetMethodEntrys() {
  std::vector<MethodEntry> found;
  for (clay::ModuleInfo* module : clay::TypeRegistry::Modules())
    for (const clay::TypeInfo* type : module->types)
      for (const clay::MethodInfo& method : type->staticMethods)
        for (const auto& [name, value] : method.attributes) {
          if (name != kAttributeName) continue;
          MethodEntryAttribute attribute;
          // A mark whose value is not a filled list still makes a command, with an empty
          // description and no arguments.
          if (value.kind() == clay::Box::Kind::List && !value.AsList().empty()) {
            const auto& parts = value.AsList();
            attribute.Description = BoxText(parts[0]);
            if (parts.size() > 1 && parts[1].kind() == clay::Box::Kind::List)
              attribute.Args = parts[1].AsList();
          }
          // The entry points into the registry's own list of static methods, so it holds only
          // while that list is not rebuilt.
          found.push_back({std::move(attribute), &method});
        }
  return found;
}

const std::vector<MethodEntry>& MethodEntryAttribute::MethodEntrys() {
  // Filled by the first call and kept, so types registered later add no commands.
  static const std::vector<MethodEntry> entries = GetMethodEntrys();
  return entries;
}

LogFuncListener::LogFuncListener(std::function<void()> action) {
  // Returning here leaves _logFunction null, and GetLogFunction then hands out that null.
  if (!OnDevice() || clay::Platform::Current() == clay::RuntimePlatform::IPhonePlayer) return;
  _logFunction = std::make_shared<LogFunction>(std::move(action));
}

void LogFuncListener::LogFunction::onClick() {
  if (_func) ThreadHelper::QueueOnMainThread(_func);
}

Tovaro::Product::NativeValue LogFuncListener::LogFunction::Invoke(const std::string& method,
                                                                  const Tovaro::Product::NativeArgs&) {
  if (method == "onClick") onClick();
  return {};
}

// ---- forwarding ----

NLogType LogCat::handleLogType(LogType type) {
  switch (type) {
    case LogType::Error:
      return NLogType::ERROR;
    case LogType::Assert:
      return NLogType::ASSERT;
    case LogType::Warning:
      return NLogType::WARN;
    case LogType::Log:
      return NLogType::VERBOSE;
    case LogType::Exception:
      return NLogType::ERROR;
    // LogType::Umeng lands here too, so an analytics line gets the lowest level.
    default:
      return NLogType::VERBOSE;
  }
}

void LogCat::AddLog(const std::string& logString, const std::string& stackTrace, LogType type) {
  // A line from the sink has an empty stack trace, so "gold 5" goes out as "gold 5\n".
  AddLog(logString + "\n" + stackTrace, kTag, handleLogType(type));
}

void LogCat::AddLog(const std::string& msg, const std::string& kind, NLogType type) {
  // The lambda copies the strings, since the caller's own may be gone when it runs.
  ThreadHelper::QueueOnMainThread([msg, kind, type] { AddLogToConsole(msg, kind, type); });
}

void LogCat::AddLogToConsole(const std::string& msg, const std::string& kind, NLogType type) {
  if (forwarding) return;
  forwarding = true;
  NiloAndroid::CallStatic("addGameLog", {msg, kind, int32_t(type)});
  forwarding = false;
}

void LogCat::AddFunction(const std::string& name, const LogFuncListener& listener) {
  NiloAndroid::CallStatic(
      "addLogFunction", {name, std::shared_ptr<Tovaro::Product::NativeListener>(listener.GetLogFunction())});
}

void LogCat::InitFunc() {
  for (const auto& entry : MethodEntryAttribute::MethodEntrys()) {
    const clay::MethodInfo* method = entry.method;
    std::vector<clay::Box> args = entry.attribute.Args;
    // Method pointer and arguments are captured by value, as a click comes long after this loop
    // turn has ended.
    LogFuncListener listener(
        [method, args] { clay::Guard("LogCat command", [&] { method->invoke({}, args); }); });
    AddFunction(entry.attribute.Description, listener);
  }
}

void LogCat::Awake() {
  // The early return leaves _sink at -1, so OnDestroy has nothing to remove.
  if (!BasicEntry::Ins().IsDebugBuild()) {
    clay::Object::Destroy(&GetObject());
    return;
  }
  if (OnDevice()) {
    InitFunc();
    _sink = clay::AddLogSink(clay::Owned(this, [](clay::LogLevel level, std::string_view text) {
      AddLog(std::string(text), std::string(), ToLogType(level));
    }));
  }
  clay::Object::DontDestroyOnLoad(&GetObject());
}

void LogCat::OnDestroy() {
  if (_sink >= 0) clay::RemoveLogSink(_sink);
  _sink = -1;
}

}  // namespace Tovaro::Orn::LogCat

namespace Tovaro::Orn {

// ---- the on-screen trail ----

void WindowDebug::WinDebug(const std::string& s) {
  if (!BasicEntry::Ins().IsDebugBuild()) return;
  if (int(m_debugList.size()) > kMaxLines - 1) m_debugList.pop_front();
  m_debugList.push_back(s);
  // Update compares this joined text with _laidFor, so it is rebuilt with every change of the
  // list.
  m_debug.clear();
  for (const auto& line : m_debugList) m_debug += line + "\n";
}

void WindowDebug::GiveWayTo(clay::Object* screen) {
  if (!screen || !BasicEntry::Ins().IsDebugBuild()) return;
  auto& screens = Instance()->_givesWayTo;
  if (std::find(screens.begin(), screens.end(), clay::Ref<clay::Object>(screen)) == screens.end())
    screens.emplace_back(screen);
}

bool WindowDebug::GivesWay() const {
  // A reference whose object is gone tests false, so a destroyed screen does not hide the trail.
  return std::any_of(_givesWayTo.begin(), _givesWayTo.end(),
                     [](const clay::Ref<clay::Object>& s) { return s && s->ActiveInHierarchy(); });
}

void WindowDebug::Start() {
  // Kept across scene loads on an object of its own; on the shared "[Helper]" object it stays
  // with the scene, as the other helpers there expect (the next scene makes a trail of its own).
  if (GetObject().Name() != kHelperObjectName && !GetObject().Parent())
    clay::Object::DontDestroyOnLoad(&GetObject());
}

void WindowDebug::Update() {
  std::erase_if(_givesWayTo, [](const clay::Ref<clay::Object>& s) { return !s; });
  if (m_debug.empty() && !_label) return;
  if (!_label) {
    // A label of the UI (its fonts have every script the trail's lines are written in), over everything.
    clay::Object* o = clay::Object::Create("Trail", &GetObject());
    auto* canvas = o->AddComponent<clay::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    clay::Object* textObject = clay::Object::Create("Text", o);
    textObject->AddComponent<clay::RectTransform>();
    auto* text = textObject->AddComponent<clay::Text>();
    text->fontSize = kFontSize;
    text->color = {0, 0, 1, 1};
    text->alignment = clay::TextAnchor::LowerCenter;
    text->raycastTarget = false;
    _label = text;
  }
  // Set on each frame, since the screens open and close without telling the trail.
  _label->GetObject().SetActive(!GivesWay());
  // From the top: x 0, y h / 2 - 20, width w, height h / 2 + 25, in pixels; the canvas counts in units.
  auto* canvas = _label->GetObject().GetComponentInParent<clay::Canvas>();
  // Pixels per canvas unit, or 1 when there is no usable scale, as the sizes below are divided by
  // it. On a screen 1080 pixels high at scale 2 the rectangle is 540 + 25 = 565 pixels, or 282.5
  // units, and the font 15 units.
  float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  auto& rect = _label->GetRectTransform();
  rect.SetAnchors({0, 0}, {1, 0.5f});
  rect.SetOffsetMin(glm::vec2(0, -5) / scale);
  rect.SetOffsetMax(glm::vec2(0, 20) / scale);
  _label->fontSize = kFontSize / scale;
  glm::vec2 room = rect.Size();
  // Fitting measures the text again for each dropped line, so it is done only when the text or the
  // room has changed.
  if (m_debug == _laidFor && room == _laidIn) return;
  _laidFor = m_debug;
  _laidIn = room;
  // The newest lines that fit the rectangle, the oldest dropped first: laid from the foot upwards, more
  // lines (or long ones wrapping) would climb over the middle of the screen and the buttons there.
  size_t first = 0;
  // Measure works on the text just set, so the assignment comes before the test. With eleven lines
  // first stops at 10 at the latest: the newest line is shown even if it alone is taller than the
  // room.
  for (;;) {
    std::string shown;
    for (size_t i = first; i < m_debugList.size(); ++i) shown += m_debugList[i] + "\n";
    _label->text = std::move(shown);
    if (first + 1 >= m_debugList.size() || _label->Measure().y <= room.y) break;
    ++first;
  }
}

void DebugBuild::Log(const std::string& s) { clay::Log(clay::LogLevel::Info, s); }
void DebugBuild::Log(float f) { clay::Log(clay::LogLevel::Info, fmt::format("{}", f)); }
void DebugBuild::LogWarning(const std::string& s) { clay::Log(clay::LogLevel::Error, s); }

void AVOSCloud::AddLogToAVOSCloud(const std::string&, const std::string&, LogCat::LogType) {}

// ---- the console's test bench ----

void InitAuto::Write(LogCat::LogType kind) {
  // The number goes up even when an analytics line finds no console, so the samples can skip a
  // number.
  int n = ++_count;
  switch (kind) {
    // No engine level maps to analytics lines, so they go straight to the console; the other kinds
    // go through the engine's log.
    case LogCat::LogType::Umeng:
      if (auto* console = LogCat::AutoAddLogMessage::Instance())
        console->AddLogOnMainThread(fmt::format("sample analytics line {}", n), "", LogCat::LogType::Umeng);
      break;
    case LogCat::LogType::Error:
      clay::LogError("sample error line {}", n);
      break;
    case LogCat::LogType::Warning:
      clay::LogWarning("sample warning line {}", n);
      break;
    default:
      clay::LogInfo("sample line {}", n);
      break;
  }
}

void InitAuto::Start() {
  // With a console, 0, 5, 10 and 15 give analytics lines, 7 and 14 errors, and the other fourteen
  // plain lines. Without one, 0 becomes an error too, and 5, 10 and 15 plain lines.
  for (int i = 0; i < 20; ++i) {
    if (i % 5 == 0 && LogCat::AutoAddLogMessage::Instance())
      Write(LogCat::LogType::Umeng);
    else if (i % 7 != 0)
      Write(LogCat::LogType::Log);
    else
      Write(LogCat::LogType::Error);
  }
}

void InitAuto::Update() {
  static constexpr struct {
    const char* label;
    LogCat::LogType kind;
  } kButtons[] = {{"Log", LogCat::LogType::Log},
                  {"Error", LogCat::LogType::Error},
                  {"Warning", LogCat::LogType::Warning},
                  {"Umeng", LogCat::LogType::Umeng}};
  // The button's y counts from the bottom, so the distance from the top is turned round: at a
  // height of 1000 the lower edges are at 940, 870, 800 and 730.
  float h = float(clay::Screen::Height());
  for (int i = 0; i < 4; ++i) {
    float fromTop = 10 + 70.f * float(i);
    if (clay::DebugGui::Button({10, h - fromTop - 50, 100, 50}, kButtons[i].label)) Write(kButtons[i].kind);
  }
}

void RegisterLogCatTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<LogCat::NLogType>(m, "Tovaro.Orn.LogCat.NLogType");
  clay::RegisterComponent<LogCat::LogCat>(m, "Tovaro.Orn.LogCat.LogCat");
  clay::RegisterComponent<WindowDebug>(m, "WindowDebug");
  clay::RegisterComponent<AVOSCloud>(m, "AVOSCloud");
  clay::RegisterComponent<InitAuto>(m, "InitAuto");
}

}  // namespace Tovaro::Orn
