#pragma once
// Facade module "Tools" (实用功能合集): the lunisolar calendar, the routine runner, holidays and timers.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/flow/routine.h"
#include "framework/core/calendar/chinese_lunisolar_calendar.h"
#include "framework/core/calendar/holiday_util.h"
#include "framework/core/ref_object.h"
#include "framework/core/timer/simple_timer.h"

namespace Tovaro::Orn {

struct ToolsKalapi {
  using Timer = std::shared_ptr<SimpleTimer>;

  static std::shared_ptr<ChineseLunisolarCalendar> CreateChineseCalendar(DateTime date);
  /// Runs the routine on the routine runner bound to `owner` (an object or component; null for none).
  static uint32_t RoutineStart(clay::Routine routine, clay::SlotOwner* owner);
  static void RoutineStop(RefObject owner);
  static void RoutineStop(uint32_t id);
  static bool IsInHoliday(DateTime date);
  static ChineseHoliday GetHoliday(DateTime date);
  static Timer TimerTimeout(float seconds, std::function<void()> action, clay::SlotOwner* owner = nullptr);
  static Timer TimerInterval(float seconds, std::function<void(int)> action,
                             clay::SlotOwner* owner = nullptr);
  static Timer TimerFrameLoop(std::function<void()> action, clay::SlotOwner* owner = nullptr);
  static Timer TimerFixedFrameLoop(std::function<void()> action, clay::SlotOwner* owner = nullptr);
  static void TimerRemove(Timer timer);
  static void TimerRemove(RefObject owner);
};

}  // namespace Tovaro::Orn
