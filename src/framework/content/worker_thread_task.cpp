#include "framework/content/worker_thread_task.h"

#include "framework/content/package_file_request.h"
#include "framework/core/log/ulog.h"
#include "framework/core/routine/easy_routine.h"

namespace Tovaro::Orn {

void WorkerThreadTask::Start(RefObject owner) {
  _state = TaskState::Running;
  EasyRoutine::Ins()->StartRoutine(Run(shared_from_this()), std::move(owner));
}

clay::Routine WorkerThreadTask::Run(std::shared_ptr<WorkerThreadTask> self) {
  // A routine stopped with its owner never reaches its end; its frame goes, and with it this guard.
  struct CancelGuard {
    WorkerThreadTask* task;
    ~CancelGuard() {
      auto running = TaskState::Running;
      task->_state.compare_exchange_strong(running, TaskState::Cancelled);
    }
  } guard{self.get()};
  // Awaited as a named local: g++ 12 destroys temporaries inside a co_await twice.
  clay::Routine body = self->_body(*self);
  co_await std::move(body);
  auto running = TaskState::Running;
  self->_state.compare_exchange_strong(running, TaskState::Done);
}

clay::Routine WorkerThreadTask::OnWorker(std::function<void()> work) {
  if (IsOver()) co_return;
  auto piece = PackageFileRequest::Pool().Submit(std::move(work));
  clay::Routine wait = Await(piece);
  co_await std::move(wait);
  try {
    piece.Get();
  } catch (const std::exception& e) {
    _state = TaskState::Error;
    ULog::Exception("WorkerThreadTask", e);
  }
}

clay::Routine WorkerThreadTask::Await(clay::Task<void> work) {
  if (_awaitWithinFrame)
    work.Wait();
  else {
    clay::Until done([work] { return work.IsDone(); });
    co_await done;
  }
}

}  // namespace Tovaro::Orn
