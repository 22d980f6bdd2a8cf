#include "framework/core/routine/easy_routine_host.h"

namespace Tovaro::Orn {

void EasyRoutineHost::Awake() { _id = ++sLastId; }

void EasyRoutineHost::Run() {
  if (!_targetRoutine) return;
  clay::Routine target = std::move(*_targetRoutine);
  _targetRoutine.reset();
  _handle = StartCoroutine(Wrap(std::move(target)), "EasyRoutine");
}

clay::Routine EasyRoutineHost::Wrap(clay::Routine target) {
  if (!IsAlive()) co_return;
  // Nested, so the target's own waits apply. A fault inside it is reported by the frame loop and ends
  // this run only.
  co_await std::move(target);
}

void EasyRoutineHost::StopIfOrphaned() {
  if (!IsAlive()) _handle.Stop();
}

void EasyRoutineHost::Disable() {
  _handle.Stop();
  StopAllCoroutines();
  SetEnabled(false);
  _refObject = {};
  _targetRoutine.reset();
}

}  // namespace Tovaro::Orn
