/*
 * Keeps log lines in memory and shows them in a scrolling list made of a fixed set of reused rows.
 * The sink queues lines to the main thread, where AutoAddLogMessage stores them by kind and passes
 * those matching the filter to one of two controllers. AutoScrollController follows the newest
 * line; after a vertical drag the static IsManualMove sends new lines to ManualScrollController,
 * which moves the same rows, until ClearData switches back. Both share CurrentIndex, the index of
 * the latest line given to a row, and CurrentShowCount, the rows in use. LogProcessController
 * handles the buttons and mostly keeps their state in the label texts.
 */
#include "ui/logcat/log_console.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_event_data.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "framework/core/extension/ui_extension.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/thread/thread_helper.h"

namespace Tovaro::Orn::LogCat {
namespace {

// MoveToTop counts back by this number while the other methods use item.size(), so the list must
// have exactly nine rows for the two to agree.
constexpr int kRows = 9;

clay::RectTransform* RectOf(clay::Object& o) { return dynamic_cast<clay::RectTransform*>(&o.GetTransform()); }

// Only errors and analytics lines have a list of their own. An exception counts as None, so it
// shows in red without entering the errors list.
LogStyle StyleOf(LogType type) {
  if (type == LogType::Error) return LogStyle::Error;
  if (type == LogType::Umeng) return LogStyle::Umeng;
  return LogStyle::None;
}

clay::Object& Topmost(clay::Object& o) {
  clay::Object* top = &o;
  while (top->Parent()) top = top->Parent();
  return *top;
}

}  // namespace

LogType ToLogType(clay::LogLevel level) {
  switch (level) {
    case clay::LogLevel::Info:
      return LogType::Log;
    case clay::LogLevel::Warning:
      return LogType::Warning;
    case clay::LogLevel::Error:
      return LogType::Error;
    case clay::LogLevel::Exception:
      return LogType::Exception;
  }
  return LogType::Log;
}

std::string AutoLog::ToString() const { return time.ToString() + "\n" + LogString + "\n" + StackTrace; }

glm::vec4 AutoLog::ColorOf(LogType type) {
  switch (type) {
    case LogType::Warning:
      return {1, 0.92156863f, 0.015686275f, 1};
    case LogType::Log:
      return {1, 1, 1, 1};
    case LogType::Umeng:
      return {0, 1, 0, 1};
    default:
      return {1, 0, 0, 1};
  }
}

clay::Text* LabelOf(clay::Button& button) {
  clay::Object* text = button.GetObject().FindChild("Text");
  return text ? text->GetComponent<clay::Text>() : nullptr;
}

// ---- the store ----

void AutoAddLogMessage::Awake() {
  if (!BasicEntry::Ins().IsDebugBuild()) {
    // Testers' tooling: a build for players has no console.
    clay::Object::Destroy(&Topmost(GetObject()));
    return;
  }
  _instance = this;
  Init();
  // Both scroll controllers sit on the first child. Without a child the store still collects
  // lines, and Store skips the rows.
  if (GetObject().ChildCount() > 0) {
    clay::Object& container = GetObject().Child(0);
    AutoScrollController = container.GetComponent<Tovaro::Orn::LogCat::AutoScrollController>();
    ManualScrollController = container.GetComponent<Tovaro::Orn::LogCat::ManualScrollController>();
  }
  clay::Object::DontDestroyOnLoad(&Topmost(GetObject()));
  // Added last, when the lists are empty and the controllers found, so the first line already has
  // its place.
  _sink = clay::AddLogSink(clay::Owned(this, [this](clay::LogLevel level, std::string_view text) {
    AddLog(std::string(text), std::string(), ToLogType(level));
  }));
}

void AutoAddLogMessage::OnDestroy() {
  if (_sink >= 0) clay::RemoveLogSink(_sink);
  _sink = -1;
  // Another store may have taken over _instance since; only the one still named there clears it.
  if (_instance.Get() == this) _instance = nullptr;
}

void AutoAddLogMessage::Init() {
  LogStyle = Tovaro::Orn::LogCat::LogStyle::None;
  allLogs.clear();
  _umengLogs.clear();
  _errorLogs.clear();
}

void AutoAddLogMessage::AddLog(std::string logString, std::string stackTrace, LogType type) {
  ThreadHelper::QueueOnMainThread(
      clay::Owned(this, [this, logString = std::move(logString), stackTrace = std::move(stackTrace), type] {
        AddLogToConsole(logString, stackTrace, type);
      }));
}

void AutoAddLogMessage::AddLogOnMainThread(const std::string& logString, const std::string& stackTrace,
                                           LogType type) {
  // Stored at once, without the queue. The lists have no lock, so the caller must already be on
  // the main thread.
  AddLogToConsole(logString, stackTrace, type);
}

void AutoAddLogMessage::AddLogToConsole(const std::string& logString, const std::string& stackTrace,
                                        LogType type) {
  // A line logged while a row is laid out (a font's warning) waits for the row to be done.
  if (_writing) {
    _pending.push_back({logString, stackTrace, type});
    return;
  }
  _writing = true;
  Store(logString, stackTrace, type);
  // Storing a waiting line can log yet another, so the queue is tested anew on each turn. If B is
  // logged while A is laid out, A's row is finished first and B follows.
  while (!_pending.empty()) {
    Pending next = std::move(_pending.front());
    _pending.pop_front();
    Store(next.logString, next.stackTrace, next.type);
  }
  _writing = false;
}

void AutoAddLogMessage::Store(const std::string& logString, const std::string& stackTrace, LogType type) {
  AutoLog entry{logString, stackTrace, type, DateTime::Now(), AutoLog::ColorOf(type)};
  allLogs.push_back(entry);
  Tovaro::Orn::LogCat::LogStyle own = StyleOf(type);
  if (own == Tovaro::Orn::LogCat::LogStyle::Error) _errorLogs.push_back(entry);
  if (own == Tovaro::Orn::LogCat::LogStyle::Umeng) _umengLogs.push_back(entry);
  // The kinds must match exactly: under the None filter an error is stored but gets no row until
  // RecoveryAutoScroll refills the list.
  if (own != LogStyle) return;
  if (ManualScrollController::IsManualMove) {
    if (ManualScrollController) ManualScrollController->AddLog(entry);
  } else if (AutoScrollController) {
    AutoScrollController->AddLog(entry);
  }
}

// The reference is to the live list. Storing another line can move its entries, so a caller that
// stores while reading needs a copy.
const std::vector<AutoLog>& AutoAddLogMessage::GetLogsForType(Tovaro::Orn::LogCat::LogStyle style) const {
  switch (style) {
    case Tovaro::Orn::LogCat::LogStyle::Umeng:
      return _umengLogs;
    case Tovaro::Orn::LogCat::LogStyle::Error:
      return _errorLogs;
    default:
      return allLogs;
  }
}

// ---- following the newest line ----

void AutoScrollController::Awake() {
  rectTransform = RectOf(GetObject());
  if (clay::Object* parent = GetObject().Parent())
    AutoAddLogMessage = parent->GetComponent<Tovaro::Orn::LogCat::AutoAddLogMessage>();
  RebuildItems();
  for (auto& row : item) row->GetObject().SetActive(false);
  if (!item.empty()) DefaultItemX = item.front()->AnchoredPosition().x;
}

// item follows the order of the children, top row first. MoveToBottom and MoveToTop change that
// order and then call this, so front and back stay the two ends of the list.
void AutoScrollController::RebuildItems() {
  item.clear();
  for (size_t i = 0; i < GetObject().ChildCount(); ++i)
    if (auto* rect = RectOf(GetObject().Child(i))) item.emplace_back(rect);
}

float AutoScrollController::Width() const { return rectTransform ? rectTransform->Size().x : 0; }
float AutoScrollController::Height() const { return rectTransform ? rectTransform->Size().y : 0; }
// The window's top is y 0 and rows lie below it, placed by their centre: a row 40 high at the very
// top has y -20, Top 0 and Bottom -40.
float AutoScrollController::Top(const clay::RectTransform& row) {
  return row.AnchoredPosition().y + row.SizeDelta().y / 2;
}
float AutoScrollController::Bottom(const clay::RectTransform& row) {
  return row.AnchoredPosition().y - row.SizeDelta().y / 2;
}
bool AutoScrollController::BottomInside(const clay::RectTransform& row) const {
  return Bottom(row) > -Height() + kInsideSlack;
}

void AutoScrollController::MoveAll(float dy) {
  for (auto& row : item) {
    glm::vec2 p = row->AnchoredPosition();
    row->SetAnchoredPosition({p.x, p.y + dy});
  }
}

const std::vector<AutoLog>* AutoScrollController::Filtered() const {
  return AutoAddLogMessage ? &AutoAddLogMessage->GetAllLogs() : nullptr;
}

// Fills a row and returns the height its text needs, which the caller must then give to the row.
// index counts from 0 and is shown from 1. Without a text the row's present height comes back.
float AutoScrollController::SetTextForItemChild(int index, const AutoLog& entry, clay::RectTransform& row) {
  clay::Object* child = row.GetObject().FindChild("Text");
  auto* text = child ? child->GetComponent<clay::Text>() : nullptr;
  if (!text) return row.SizeDelta().y;
  text->color = entry.color;
  text->text = "No." + std::to_string(index + 1) + "  " + entry.ToString();
  glm::vec2 size = text->PreferredSize();
  auto& rect = text->GetRectTransform();
  rect.SetSizeDelta(size);
  // The text is placed by its centre: at 300 by 60 that is _leftMargin + 150 and -30, which puts
  // its left edge at the margin.
  rect.SetAnchoredPosition({_leftMargin + size.x / 2, -size.y / 2});
  return size.y;
}

void AutoScrollController::ResetTransformSize(clay::RectTransform& row, float height) {
  row.SetSizeDelta({Width(), height});
  if (CurrentIndex <= 0) {
    row.SetAnchoredPosition({Width() / 2, -height / 2});
    return;
  }
  // The caller has already raised CurrentIndex. With nine rows, index 3 goes under item[2]; index
  // 20 gives k = 9 and goes under item[8], as the front row is then being reused below the last.
  int k = CurrentIndex > int(item.size()) - 1 ? int(item.size()) : CurrentIndex;
  auto& above = *item.at(size_t(k - 1));
  row.SetAnchoredPosition({Width() / 2, Bottom(above) - height / 2});
}

void AutoScrollController::AddLog(const AutoLog& entry) {
  if (item.empty()) return;
  // CurrentIndex starts from -1 after ClearData, so the first line gets 0. It goes up before the
  // calls below, which read it.
  ++CurrentIndex;
  // Free rows are used first, from the top. After that the front row is filled anew, and
  // MoveToBottom makes it the last.
  bool filling = CurrentShowCount < int(item.size());
  clay::RectTransform& row = filling ? *item[size_t(CurrentShowCount)] : *item.front();
  if (filling) row.GetObject().SetActive(true);
  float height = SetTextForItemChild(CurrentIndex, entry, row);
  ResetTransformSize(row, height);
  _logHeight += height;
  // A window 400 high with 380 filled and a new row of 60 comes to 440: the distance is 40, and
  // the filled height is held at 400.
  if (_logHeight > Height()) {
    MoveItem(_logHeight - Height(), true);
    _logHeight = Height();
  }
  // Counted after MoveItem, which takes item[CurrentShowCount] as the row just filled.
  if (filling) ++CurrentShowCount;
}

void AutoScrollController::MoveItem(float distance, bool autoMove) {
  if (item.empty()) return;
  int rows = int(item.size());
  clay::RectTransform& reference =
      CurrentShowCount < rows - 1 ? *item[size_t(CurrentShowCount)] : *item.back();
  if (!BottomInside(reference)) MoveAll(distance);
  const auto* filtered = Filtered();
  // Once the last row's bottom is inside the window there is room beneath it, and the front row is
  // brought down to fill it.
  if (CurrentIndex >= rows - 1 && BottomInside(*item.back()) && filtered &&
      CurrentIndex < int(filtered->size()))
    MoveToBottom(autoMove);
}

void AutoScrollController::MoveToBottom(bool autoMove) {
  // A single row would be both front and last and cannot be placed beneath itself.
  if (item.size() < 2) return;
  clay::RectTransform& row = *item.front();
  clay::RectTransform& last = *item.back();
  row.GetObject().SetAsLastSibling();
  // By hand the list steps on to the next stored line; when following, AddLog has already raised
  // the index.
  if (!autoMove) ++CurrentIndex;
  float height = row.SizeDelta().y;
  const auto* filtered = Filtered();
  // Following, the row already holds the line just added: under the filter for every line the errors
  // and analytics lines that arrived meanwhile are in the store but not in the rows, so the store's entry
  // at CurrentIndex would be an older line.
  if (!autoMove && filtered && CurrentIndex >= 0 && CurrentIndex < int(filtered->size())) {
    height = SetTextForItemChild(CurrentIndex, (*filtered)[size_t(CurrentIndex)], row);
    row.SetSizeDelta({row.SizeDelta().x, height});
  }
  // row and last name the components, not places in item, so they stay right until RebuildItems
  // puts item in its new order.
  row.SetAnchoredPosition({row.AnchoredPosition().x, Bottom(last) - height / 2});
  RebuildItems();
}

void AutoScrollController::MoveToTop() {
  if (item.size() < 2) return;
  clay::RectTransform& row = *item.back();
  clay::RectTransform& first = *item.front();
  row.GetObject().SetAsFirstSibling();
  int c = CurrentIndex;
  CurrentIndex = c - 1;
  float height = row.SizeDelta().y;
  const auto* filtered = Filtered();
  // The line above the present first row: with c = 12 the nine rows hold 4 to 12, so the reused
  // row gets 3.
  int index = c - kRows;
  if (filtered && index >= 0 && index < int(filtered->size())) {
    height = SetTextForItemChild(index, (*filtered)[size_t(index)], row);
    row.SetSizeDelta({row.SizeDelta().x, height});
  }
  row.SetAnchoredPosition({row.AnchoredPosition().x, Top(first) + height / 2});
  RebuildItems();
}

void AutoScrollController::SetAllItemDefaultX() {
  for (auto& row : item) row->SetAnchoredPosition({DefaultItemX, row->AnchoredPosition().y});
}

void AutoScrollController::ClearData() {
  ManualScrollController::IsManualMove = false;
  CurrentIndex = -1;
  CurrentShowCount = 0;
  // The rows fill from the top again, so the height they fill starts again too (kept, the newest row of
  // a rebuilt list would stand partly below the window).
  _logHeight = 0;
  for (auto& row : item) row->GetObject().SetActive(false);
}

void AutoScrollController::RecoveryAutoScroll() {
  ClearData();
  const auto* filtered = Filtered();
  if (!filtered) return;
  // A copy: the store may grow while the rows are refilled (a line logged meanwhile).
  std::vector<AutoLog> entries = *filtered;
  // The whole list passes through AddLog, so twenty entries end with CurrentIndex 19, and the cost
  // grows with the store.
  for (const AutoLog& entry : entries) AddLog(entry);
}

void AutoScrollController::ReSetRectTransformSize(float width, float height) {
  if (!rectTransform) return;
  rectTransform->SetSizeDelta({width, height});
  rectTransform->SetAnchoredPosition({-width / 2, height / 2});
  for (auto& row : item) {
    row->SetSizeDelta({width, row->SizeDelta().y});
    row->SetAnchoredPosition({width / 2, row->AnchoredPosition().y});
  }
  // Read after the rows have taken the new width, so that rows slid sideways return to the right
  // place. The refill then counts the filled height anew for this window.
  if (!item.empty()) DefaultItemX = item.front()->AnchoredPosition().x;
  RecoveryAutoScroll();
}

// ---- scrolling by hand ----

void ManualScrollController::Awake() {
  AutoScrollController = GetObject().GetComponent<Tovaro::Orn::LogCat::AutoScrollController>();
  if (clay::Object* parent = GetObject().Parent())
    AutoAddLogMessage = parent->GetComponent<Tovaro::Orn::LogCat::AutoAddLogMessage>();
}

void ManualScrollController::AddLog(const AutoLog& entry) {
  if (!AutoScrollController) return;
  auto& list = *AutoScrollController;
  // With every row in use the list stays where the reader has it; scrolling on reaches the line,
  // as MoveToBottom reads it from the store.
  if (list.CurrentShowCount >= int(list.item.size())) return;  // stored only
  clay::RectTransform& row = *list.item[size_t(list.CurrentShowCount)];
  row.GetObject().SetActive(true);
  ++list.CurrentIndex;
  float height = list.SetTextForItemChild(list.CurrentIndex, entry, row);
  list.ResetTransformSize(row, height);
  ++list.CurrentShowCount;
}

void ManualScrollController::ManualMoveItem(float distance) {
  if (!AutoScrollController || AutoScrollController->item.empty()) return;
  auto& list = *AutoScrollController;
  int rows = int(list.item.size());
  // A positive distance moves the rows up, towards newer lines; 0 counts as MoveDown.
  _state = distance > 0 ? ItemState::MoveUp : ItemState::MoveDown;
  const auto* filtered = list.Filtered();
  if (_state == ItemState::MoveUp) {
    // Only rows in use count. With none, last is -1 and there is nothing to move.
    int last = list.CurrentShowCount < rows ? list.CurrentShowCount - 1 : rows - 1;
    if (last < 0) return;
    clay::RectTransform& reference = *list.item[size_t(last)];
    if (!list.BottomInside(reference)) list.MoveAll(distance);
    // Tested after the move, so the step that brings the last row in also loads the next line. One
    // call moves at most one row to the other end.
    bool reached =
        AutoScrollController::Bottom(reference) >= -list.Height() - AutoScrollController::kInsideSlack;
    if (reached && filtered && list.CurrentIndex + 1 < int(filtered->size())) list.MoveToBottom(false);
  } else {
    clay::RectTransform& first = *list.item.front();
    if (AutoScrollController::Top(first) > AutoScrollController::kInsideSlack) list.MoveAll(distance);
    if (AutoScrollController::Top(*list.item.front()) <= AutoScrollController::kInsideSlack &&
        list.CurrentIndex >= rows)
      list.MoveToTop();
  }
}

// ---- a row ----

void AutoItemController::Awake() {
  if (clay::Object* parent = GetObject().Parent()) {
    ManualScrollController = parent->GetComponent<Tovaro::Orn::LogCat::ManualScrollController>();
    AutoScrollController = parent->GetComponent<Tovaro::Orn::LogCat::AutoScrollController>();
  }
}

glm::vec2 AutoItemController::CanvasPoint(glm::vec2 screen) const {
  auto* canvas = GetObject().GetComponentInParent<clay::Canvas>();
  float scale = canvas ? canvas->ScaleFactor() : 1;
  // Row positions are in canvas units, so a drag of 30 pixels at scale 2 counts as 15. The
  // fallback to 1 avoids a division by zero.
  return screen / (scale > 0 ? scale : 1);
}

void AutoItemController::OnPointerDown(clay::PointerEventData& e) {
  e.useDragThreshold = false;
  OnItemPointDown(CanvasPoint(e.position));
}
void AutoItemController::OnDrag(clay::PointerEventData& e) { OnItemDrag(CanvasPoint(e.position)); }

void AutoItemController::OnItemPointDown(glm::vec2 pointer) { _curMPPosition = glm::vec3(pointer, 0); }

void AutoItemController::OnItemDrag(glm::vec2 pointer) {
  glm::vec2 delta = pointer - glm::vec2(_curMPPosition);
  // The point moves on with each event, so delta is the step since the last one, and
  // OnItemPointDown must come first. The larger axis wins: (3, -8) scrolls by -8, and a tie
  // scrolls too.
  _curMPPosition = glm::vec3(pointer, 0);
  if (std::abs(delta.x) > std::abs(delta.y))
    SlideItem(delta.x);
  else
    MoveItem(delta.y);
}

float AutoItemController::ComputeItemX() const {
  auto* row = RectOf(GetObject());
  clay::Object* text = GetObject().FindChild("Text");
  auto* textRect = text ? RectOf(*text) : nullptr;
  if (!row || !textRect) return 0;
  // How far the text reaches past the row, plus 20: a text of 900 in a row of 600 gives 320. A
  // text of 200 gives -380, and SlideItem then refuses to go left from home.
  return textRect->SizeDelta().x - row->SizeDelta().x + 20;
}

void AutoItemController::SlideItem(float distance) {
  auto* row = RectOf(GetObject());
  if (!row || !AutoScrollController) return;
  float x = row->AnchoredPosition().x;
  float home = AutoScrollController->DefaultItemX;
  // Both limits are tested on where the row stands before the step.
  if (distance < 0 && x < home - ComputeItemX()) return;
  if (distance > 0 && x > home) return;
  row->SetAnchoredPosition({x + distance, row->AnchoredPosition().y});
}

void AutoItemController::MoveItem(float distance) {
  // A long vertical step first brings rows that were slid sideways back in line.
  if (std::abs(distance) > kResetDistance && AutoScrollController) AutoScrollController->SetAllItemDefaultX();
  ManualScrollController::IsManualMove = true;
  if (ManualScrollController) ManualScrollController->ManualMoveItem(distance);
}

// ---- the buttons ----

void LogProcessController::Start() {
  auto wire = [this](clay::Ref<clay::Button>& button, void (LogProcessController::*op)(clay::Text&)) {
    if (!button) return;
    clay::Text* label = LabelOf(*button);
    if (!label) return;
    // The label is held as a reference and tested on each click, as it may be gone by then.
    clay::Ref<clay::Text> held(label);
    button->onClick.Add(clay::Owned(this, [this, held, op] {
      if (held) (this->*op)(*held.Get());
    }));
  };
  wire(FullScreen, &LogProcessController::FullScreenButton);
  wire(Show, &LogProcessController::ShowLogConsole);
  wire(Pause, &LogProcessController::PauseOrRecoveryGame);
  wire(Filter, &LogProcessController::ShowUmengLogsOrAllLogs);
  if (Clear) Clear->onClick.Add(clay::Owned(this, &LogProcessController::ClearAllLogs));
  if (commandDropdown)
    commandDropdown->onClick.Add(clay::Owned(this, &LogProcessController::CommandDropdown));
  // The console opens hidden, only its show button in a corner.
  if (Show)
    if (clay::Text* label = LabelOf(*Show)) {
      // ShowLogConsole acts on what the label says, so setting it to "隐藏" (hide) makes the next
      // call hide the window and leave "显示" (show).
      label->text = "隐藏";
      ShowLogConsole(*label);
    }
}

void LogProcessController::FullScreenButton(clay::Text& label) {
  if (!ViewRectTransform) return;
  // The label names what the next click does: "全屏" (full screen) takes the big layout and then
  // changes to "窗口" (window).
  bool full = label.text == "全屏";
  const auto& layout = full ? BigWindow : SmallWindow;
  if (layout) RectTransformExtension::CopyFrom(*ViewRectTransform, *layout);
  label.text = full ? "窗口" : "全屏";
  // Read after the layout has been copied, as the rows must fit the new window.
  glm::vec2 size = ViewRectTransform->Size();
  if (AutoScroll) AutoScroll->ReSetRectTransformSize(size.x, size.y);
}

void LogProcessController::ShowLogConsole(clay::Text& label) {
  bool show = label.text == "显示";
  if (ViewRectTransform) ViewRectTransform->GetObject().SetActive(show);
  for (auto& button : ButtonGroup)
    if (button) button->SetActive(show);
  label.text = show ? "隐藏" : "显示";
  // Hiding ends a scroll by hand and refills the rows, so the console opens again on following the
  // newest line.
  if (!show && AutoScroll) AutoScroll->RecoveryAutoScroll();
}

bool LogProcessController::IsConsoleShown() const {
  clay::Text* label = Show ? LabelOf(*Show) : nullptr;
  return label && label->text == "隐藏";
}

void LogProcessController::ShowConsole(bool show) {
  clay::Text* label = Show ? LabelOf(*Show) : nullptr;
  // ShowLogConsole toggles, so it is called only when the wanted state differs from the present
  // one.
  if (label && IsConsoleShown() != show) ShowLogConsole(*label);
}

LogProcessController* LogProcessController::StepAside() {
  auto* console = clay::Object::FindObjectOfType<LogProcessController>();
  // Null means that nothing was hidden, so a caller that later uses ShowConsole(true) on the
  // result does not open a console that was closed before.
  if (!console || !console->IsConsoleShown()) return nullptr;
  console->ShowConsole(false);
  return console;
}

void LogProcessController::PauseOrRecoveryGame(clay::Text& label) {
  // Any scale other than 1 goes to 1: a game at 0.5 is set to full speed by the first click and
  // paused by the second.
  clay::Clock::SetTimeScale(clay::Clock::TimeScale() == 1 ? 0.f : 1.f);
  label.text = clay::Clock::TimeScale() == 0 ? "恢复" : "暂停";
}

void LogProcessController::CommandDropdown() { clay::Log(clay::LogLevel::Warning, "命令这个功能，暂时关闭"); }

void LogProcessController::ClearAllLogs() {
  // ClearData leaves the store alone and Init leaves the rows alone, so clearing needs both.
  if (AutoScroll) AutoScroll->ClearData();
  if (auto* root = AutoAddLogMessage::Instance()) root->Init();
}

void LogProcessController::ShowUmengLogsOrAllLogs(clay::Text& label) {
  auto* root = AutoAddLogMessage::Instance();
  LogStyle next = LogStyle::None;
  // The label names the next filter: "友盟" selects analytics lines and changes to "错误" (errors),
  // that one to "全部" (all), and that back to "友盟".
  if (label.text == "友盟") {
    next = LogStyle::Umeng;
    label.text = "错误";
  } else if (label.text == "错误") {
    next = LogStyle::Error;
    label.text = "全部";
  } else {
    label.text = "友盟";
  }
  if (root) root->LogStyle = next;
  // Comes after LogStyle is set, as the refill takes its lines by the filter.
  if (AutoScroll) AutoScroll->RecoveryAutoScroll();
}

void RegisterLogConsoleTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<LogType>(m, "Tovaro.Orn.LogCat.LogType");
  clay::RegisterEnum<LogStyle>(m, "Tovaro.Orn.LogCat.LogStyle");
  clay::RegisterEnum<ItemState>(m, "Tovaro.Orn.LogCat.ItemState");
  clay::RegisterComponent<AutoAddLogMessage>(m, "Tovaro.Orn.LogCat.AutoAddLogMessage");
  clay::RegisterComponent<AutoScrollController>(m, "Tovaro.Orn.LogCat.AutoScrollController");
  clay::RegisterComponent<ManualScrollController>(m, "Tovaro.Orn.LogCat.ManualScrollController");
  clay::RegisterComponent<AutoItemController>(m, "Tovaro.Orn.LogCat.AutoItemController");
  clay::RegisterComponent<LogProcessController>(m, "Tovaro.Orn.LogCat.LogProcessController");
}

}  // namespace Tovaro::Orn::LogCat
