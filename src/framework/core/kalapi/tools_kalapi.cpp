/*
 * Forwards the "Tools" calls to the routine runner, the timer system and the holiday helper,
 * holding no state of its own. Owners arrive as raw SlotOwner pointers and are wrapped in
 * RefObject on the way in, the same type the stop and remove calls take, so a caller can end work
 * by owner as well as by id or handle.
 */
#include "framework/core/kalapi/tools_kalapi.h"

#include "framework/core/routine/easy_routine.h"
#include "framework/core/timer/timer_system.h"

namespace Tovaro::Orn {

std::shared_ptr<ChineseLunisolarCalendar> ToolsKalapi::CreateChineseCalendar(DateTime date) {
  return std::make_shared<ChineseLunisolarCalendar>(date);
}

// The returned id is the one RoutineStop(uint32_t) accepts. The routine is moved, since it is
// handed over to the runner.
uint32_t ToolsKalapi::RoutineStart(clay::Routine routine, clay::SlotOwner* owner) {
  return EasyRoutine::Ins()->StartRoutine(std::move(routine), RefObject(owner));
}
void ToolsKalapi::RoutineStop(RefObject owner) {
  // Existing() may return null, and then there is nothing to stop and the call does nothing.
  // Starting uses Ins() instead, whose result is used unchecked.
  if (auto* runner = EasyRoutine::Existing()) runner->StopRoutine(owner);
}
void ToolsKalapi::RoutineStop(uint32_t id) {
  if (auto* runner = EasyRoutine::Existing()) runner->StopRoutine(id);
}

bool ToolsKalapi::IsInHoliday(DateTime date) { return HolidayUtil::IsInHoliday(date); }
ChineseHoliday ToolsKalapi::GetHoliday(DateTime date) { return HolidayUtil::GetHoliday(date); }

// The action is moved into the timer system, and the returned shared handle can later be passed to
// TimerRemove.
ToolsKalapi::Timer ToolsKalapi::TimerTimeout(float seconds, std::function<void()> action,
                                             clay::SlotOwner* owner) {
  return TimerSystem::Timeout(seconds, std::move(action), RefObject(owner));
}
ToolsKalapi::Timer ToolsKalapi::TimerInterval(float seconds, std::function<void(int)> action,
                                              clay::SlotOwner* owner) {
  return TimerSystem::Interval(seconds, std::move(action), RefObject(owner));
}
ToolsKalapi::Timer ToolsKalapi::TimerFrameLoop(std::function<void()> action, clay::SlotOwner* owner) {
  return TimerSystem::FrameLoop(std::move(action), RefObject(owner));
}
ToolsKalapi::Timer ToolsKalapi::TimerFixedFrameLoop(std::function<void()> action, clay::SlotOwner* owner) {
  return TimerSystem::FixedFrameLoop(std::move(action), RefObject(owner));
}
void ToolsKalapi::TimerRemove(Timer timer) { TimerSystem::RemoveTimer(timer); }
void ToolsKalapi::TimerRemove(RefObject owner) { TimerSystem::RemoveTimer(owner); }

}  // namespace Tovaro::Orn
