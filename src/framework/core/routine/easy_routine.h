#pragma once
// The framework's routine runner, for code that is not a component or does not want its routine tied to
// its own component. Each routine runs on a pooled host and is bound to a reference object: it ends by
// itself when that object is destroyed (or, for a plain object, released).
//
//   uint32_t id = EasyRoutine::Ins()->StartRoutine(Download(url), this);
//   EasyRoutine::Ins()->StopRoutine(id);
//
// A routine started without a reference object is bound to the general reference object, which survives
// scene loads, so it runs until it ends or is stopped by id.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "framework/core/pool/behaviour_pool.h"
#include "framework/core/ref_object.h"
#include "framework/core/routine/easy_routine_host.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Orn {

class EasyRoutine : public LazyMonoSingleton<EasyRoutine> {
 public:
  /// Starts `routine` bound to `refObj` and runs it to its first wait; returns its host's id.
  uint32_t StartRoutine(clay::Routine routine, RefObject refObj = nullptr);
  uint32_t StartRoutine(RefObject refObj, clay::Routine routine) {
    return StartRoutine(std::move(routine), std::move(refObj));
  }
  /// Stops every routine bound to `refObj`.
  void StopRoutine(const RefObject& refObj);
  /// Stops the routine of the host with this id.
  void StopRoutine(uint32_t id);
  /// The runner when it exists; stopping through it never creates one (an OnDestroy during unloading).
  static EasyRoutine* Existing() { return Registered(); }

  /// The routines started and not yet recycled (their hosts), in start order.
  size_t HostCount() const { return _items.size(); }

  /// Recycles the hosts whose routine has ended or whose reference object has gone.
  void Update() override;

 protected:
  void OnAwake() override;
  void OnDestroying() override;

 private:
  void MakeGeneralRefObject();
  void Recycle(size_t index);
  void StopOrphans();

  std::vector<clay::Ref<EasyRoutineHost>> _items;
  std::unique_ptr<BehaviourPool<EasyRoutineHost>> _pool;
  clay::Ref<clay::Object> _generalRefObj;
  clay::ListenerId _sceneChanged = 0, _frameStartSweep = 0, _afterDestroySweep = 0;
};

BOOST_DESCRIBE_STRUCT(EasyRoutine, (clay::Component), ())

}  // namespace Tovaro::Orn
