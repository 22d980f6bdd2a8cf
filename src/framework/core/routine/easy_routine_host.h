#pragma once
// One host of the routine runner: a component on the runner's object that runs one routine at a time on
// behalf of a reference object. Hosts are pooled; the id belongs to the host, not to the run, so a host
// taken from the pool again answers to its old id.
#include <cstdint>
#include <optional>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "framework/core/ref_object.h"

namespace Tovaro::Orn {

class EasyRoutineHost : public clay::Component {
 public:
  uint32_t ID() const { return _id; }
  /// True until the routine has finished, failed or been stopped.
  bool IsRunning() const { return _handle.IsRunning(); }
  /// Whether the reference object still exists.
  bool IsAlive() const { return _refObject.IsAlive(); }

  /// Starts the stored routine on this host; it runs to its first wait before Run returns.
  void Run();
  /// The pool's in-pool action: stops the routine, disables the host and forgets its references.
  void Disable();
  /// The pool's out-pool action.
  void Enable() { SetEnabled(true); }
  /// Ends the routine at once when its reference object has gone, so that it takes no further step.
  void StopIfOrphaned();

  void Awake() override;

 private:
  friend class EasyRoutine;
  clay::Routine Wrap(clay::Routine target);

  static inline uint32_t sLastId = 0;
  uint32_t _id = 0;
  WeakRefObject _refObject;
  std::optional<clay::Routine> _targetRoutine;
  clay::RoutineHandle _handle;
};

BOOST_DESCRIBE_STRUCT(EasyRoutineHost, (clay::Component), ())

}  // namespace Tovaro::Orn
