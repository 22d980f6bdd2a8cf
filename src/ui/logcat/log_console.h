#pragma once
// The testers' log console: every line the game writes to the engine's log, coloured by kind, newest at
// the bottom, in nine recycled rows whatever the log's length. Rows follow the newest line until a
// tester drags the list; a filter shows all lines, the analytics lines or the errors. Debug builds only:
// elsewhere the panel removes itself as it wakes.
//
// The template ("logcat/控制台", placed in the start-up scene and kept across scene loads):
//   Canvas object with LogProcessController
//     View (AutoAddLogMessage)
//       Container (AutoScrollController, ManualScrollController, Mask)
//         nine rows (AutoItemController), each with a child "Text"
//     the buttons
#include <boost/describe.hpp>

#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/log.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/time/date_time.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn::LogCat {

/// The engine's log types and the console's own kind for analytics lines.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4, Umeng = 5 };
BOOST_DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception, Umeng)

/// The kind of an engine log line.
LogType ToLogType(clay::LogLevel level);

/// The console's filter.
enum class LogStyle : int32_t { None = 0, Umeng = 1, Error = 2 };
BOOST_DESCRIBE_ENUM(LogStyle, None, Umeng, Error)

/// The direction of a drag by hand.
enum class ItemState : int32_t { None = 0, MoveUp = 1, MoveDown = 2 };
BOOST_DESCRIBE_ENUM(ItemState, None, MoveUp, MoveDown)

/// One stored line.
struct AutoLog {
  std::string LogString;
  std::string StackTrace;
  LogType type = LogType::Log;
  DateTime time;
  glm::vec4 color{1};

  /// The time, the message and the stack trace, a line each.
  std::string ToString() const;
  static glm::vec4 ColorOf(LogType type);
};

class AutoScrollController;
class ManualScrollController;

/// The console's store and the engine log's listener (one instance).
class AutoAddLogMessage : public clay::Component {
 public:
  static AutoAddLogMessage* Instance() { return _instance.Get(); }

  clay::Ref<Tovaro::Orn::LogCat::AutoScrollController> AutoScrollController;
  clay::Ref<Tovaro::Orn::LogCat::ManualScrollController> ManualScrollController;
  std::vector<AutoLog> allLogs;
  Tovaro::Orn::LogCat::LogStyle LogStyle = Tovaro::Orn::LogCat::LogStyle::None;

  /// The engine's log handler, from any thread: the line is stored on the main thread.
  void AddLog(std::string logString, std::string stackTrace, LogType type);
  void AddLogOnMainThread(const std::string& logString, const std::string& stackTrace, LogType type);
  void AddLogToConsole(const std::string& logString, const std::string& stackTrace, LogType type);
  /// The stored lines that `style` shows, oldest first.
  const std::vector<AutoLog>& GetLogsForType(Tovaro::Orn::LogCat::LogStyle style) const;
  const std::vector<AutoLog>& GetAllLogs() const { return GetLogsForType(LogStyle); }
  /// Filter None and an empty store.
  void Init();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Store(const std::string& logString, const std::string& stackTrace, LogType type);
  struct Pending {
    std::string logString, stackTrace;
    LogType type;
  };
  static inline clay::Ref<AutoAddLogMessage> _instance;
  std::vector<AutoLog> _umengLogs, _errorLogs;
  std::deque<Pending> _pending;
  bool _writing = false;
  int _sink = -1;

 public:
  BOOST_DESCRIBE_CLASS(AutoAddLogMessage, (clay::Component),
                       (AutoScrollController, ManualScrollController, LogStyle), (), ())
};

/// Fills the rows from the top, then recycles the top row to the bottom so the newest line stays in view.
class AutoScrollController : public clay::Component {
 public:
  static constexpr float kInsideSlack = 0.5f;

  std::vector<clay::Ref<clay::RectTransform>> item;
  int CurrentIndex = -1;
  clay::Ref<clay::RectTransform> rectTransform;
  int CurrentShowCount = 0;
  float DefaultItemX = 0;
  clay::Ref<Tovaro::Orn::LogCat::AutoAddLogMessage> AutoAddLogMessage;

  void AddLog(const AutoLog& entry);
  /// Every row unused, the index before the first line, following again.
  void ClearData();
  /// Shows the filtered lines afresh, the newest in view.
  void RecoveryAutoScroll();
  void ReSetRectTransformSize(float width, float height);
  void MoveItem(float distance, bool autoMove);
  void MoveToBottom(bool autoMove);
  void MoveToTop();
  void SetAllItemDefaultX();
  /// Writes line `index` into the row and returns the text's height.
  float SetTextForItemChild(int index, const AutoLog& entry, clay::RectTransform& row);
  void ResetTransformSize(clay::RectTransform& row, float height);

  float Width() const;
  float Height() const;
  /// Row edges in the container's space (0 at its top, -Height() at its bottom).
  static float Top(const clay::RectTransform& row);
  static float Bottom(const clay::RectTransform& row);
  bool BottomInside(const clay::RectTransform& row) const;
  /// The rows in sibling order.
  void RebuildItems();
  /// Every row moved vertically by `dy`.
  void MoveAll(float dy);
  const std::vector<AutoLog>* Filtered() const;

  void Awake() override;

 private:
  float _leftMargin = 10;
  float _logHeight = 0;

 public:
  BOOST_DESCRIBE_CLASS(AutoScrollController, (clay::Component), (AutoAddLogMessage), (), ())
};

/// Scrolling by hand: once a tester drags, new lines only fill rows not yet in use.
class ManualScrollController : public clay::Component {
 public:
  static inline bool IsManualMove = false;

  clay::Ref<Tovaro::Orn::LogCat::AutoScrollController> AutoScrollController;
  clay::Ref<Tovaro::Orn::LogCat::AutoAddLogMessage> AutoAddLogMessage;

  void AddLog(const AutoLog& entry);
  void ManualMoveItem(float distance);
  ItemState State() const { return _state; }

  void Awake() override;

 private:
  ItemState _state = ItemState::None;

 public:
  BOOST_DESCRIBE_CLASS(ManualScrollController, (clay::Component), (AutoScrollController, AutoAddLogMessage),
                       (), ())
};

/// One row: a sideways drag slides a long line, an upright one scrolls the list.
class AutoItemController : public clay::Component,
                           public clay::IPointerDownHandler,
                           public clay::IDragHandler {
 public:
  static constexpr float kResetDistance = 8;

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnDrag(clay::PointerEventData& e) override;
  void OnItemPointDown(glm::vec2 pointer);
  /// A drag step to `pointer`, in canvas units.
  void OnItemDrag(glm::vec2 pointer);
  void SlideItem(float distance);
  void MoveItem(float distance);
  /// How far a line wider than its row may slide left.
  float ComputeItemX() const;

  void Awake() override;

 private:
  glm::vec2 CanvasPoint(glm::vec2 screen) const;
  glm::vec3 _curMPPosition{0};
  clay::Ref<Tovaro::Orn::LogCat::ManualScrollController> ManualScrollController;
  clay::Ref<Tovaro::Orn::LogCat::AutoScrollController> AutoScrollController;

 public:
  BOOST_DESCRIBE_CLASS(AutoItemController, (clay::Component), (), (), ())
};

/// The panel's buttons; each operation takes its button's label and writes the next one.
class LogProcessController : public clay::Component {
 public:
  clay::Ref<clay::RectTransform> ViewRectTransform;
  clay::Ref<clay::RectTransform> SmallWindow;
  clay::Ref<clay::RectTransform> BigWindow;
  clay::Ref<Tovaro::Orn::LogCat::AutoScrollController> AutoScroll;
  /// Shown and hidden with the view.
  std::vector<clay::Ref<clay::Object>> ButtonGroup;
  clay::Ref<clay::Button> commandDropdown;
  /// The buttons, each with its label in a child "Text".
  clay::Ref<clay::Button> FullScreen;
  clay::Ref<clay::Button> Show;
  clay::Ref<clay::Button> Pause;
  clay::Ref<clay::Button> Clear;
  clay::Ref<clay::Button> Filter;

  void FullScreenButton(clay::Text& label);
  void ShowLogConsole(clay::Text& label);
  void PauseOrRecoveryGame(clay::Text& label);
  void CommandDropdown();
  void ClearAllLogs();
  void ShowUmengLogsOrAllLogs(clay::Text& label);
  /// The window and its buttons stand open (the show button reads "隐藏").
  bool IsConsoleShown() const;
  /// Opens or closes the window as its show button does.
  void ShowConsole(bool show);
  /// Closes an open console's window so that a stage opened from it stands clear of it: the console to
  /// open again as the stage goes, or null when no window stood open.
  static LogProcessController* StepAside();

  /// Wires the buttons and starts with the view hidden.
  void Start() override;

 public:
  BOOST_DESCRIBE_CLASS(LogProcessController, (clay::Component),
                       (ViewRectTransform, SmallWindow, BigWindow, AutoScroll, ButtonGroup, commandDropdown,
                        FullScreen, Show, Pause, Clear, Filter),
                       (), ())
};

/// The row text's label.
clay::Text* LabelOf(clay::Button& button);

void RegisterLogConsoleTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn::LogCat
