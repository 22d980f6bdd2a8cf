#include "engine/base/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/net/test_server.h"

namespace clay {
namespace {

TEST(ThreadPool, RunsWorkOnItsWorkersAndReturnsResults) {
  ThreadPool pool(3, "test");
  EXPECT_EQ(pool.WorkerCount(), 3);
  std::vector<Task<int>> tasks;
  for (int i = 0; i < 100; ++i)
    tasks.push_back(pool.Submit([i, &pool] { return pool.IsWorkerThread() ? i * i : -1; }));
  int64_t sum = 0;
  for (auto& task : tasks) sum += task.Get();
  EXPECT_EQ(sum, 328350);  // the sum of the squares below 100
  EXPECT_FALSE(pool.IsWorkerThread());
  EXPECT_TRUE(tasks.front().IsDone());
}

TEST(ThreadPool, TaskRethrowsWhatTheWorkThrew) {
  ThreadPool pool(1);
  auto task = pool.Submit([]() -> int { throw std::runtime_error("bad bundle"); });
  EXPECT_THROW(task.Get(), std::runtime_error);
  EXPECT_TRUE(task.IsDone());
  EXPECT_THROW(Task<int>().Get(), std::logic_error);
  EXPECT_FALSE(Task<int>().IsDone());
}

TEST(ThreadPool, ShutdownFinishesQueuedWorkThenRefusesMore) {
  ThreadPool pool(1);
  test::Gate started, gate;
  std::atomic<int> ran{0};
  auto blocker = pool.Submit([&] {
    started.Open();
    gate.Wait();
  });
  started.Wait();
  for (int i = 0; i < 10; ++i) pool.Submit([&] { ++ran; });
  EXPECT_FALSE(blocker.IsDone());
  EXPECT_EQ(pool.Pending(), 10u);
  std::thread closer([&] { pool.Shutdown(); });
  gate.Open();
  closer.join();
  EXPECT_EQ(ran.load(), 10);
  EXPECT_THROW(pool.Submit([] {}), std::runtime_error);
  pool.Shutdown();  // a second time is harmless
}

TEST(ThreadPool, WorkersRunAtTheSameTime) {
  constexpr int kWorkers = 4;
  ThreadPool pool(kWorkers);
  // Each piece of work waits for all the others to start, which only completes if they run side by side.
  std::mutex mutex;
  std::condition_variable allStarted;
  int started = 0;
  std::vector<Task<void>> tasks;
  for (int i = 0; i < kWorkers; ++i) {
    tasks.push_back(pool.Submit([&] {
      std::unique_lock lock(mutex);
      ++started;
      allStarted.notify_all();
      allStarted.wait(lock, [&] { return started == kWorkers; });
    }));
  }
  for (auto& task : tasks) task.Get();
  EXPECT_EQ(started, kWorkers);
}

TEST(ThreadPool, SettleAllWaitsForWorkThatHandsOnToAnotherPoolAndGivesUpOnWorkThatHangs) {
  ThreadPool first(2, "first"), second(1, "second");
  std::atomic<int> stage{0};
  // Work on the first pool that, once done, gives the second pool more: idle means both are idle at once.
  first.Submit([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    stage = 1;
    second.Submit([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      stage = 2;
    });
  });
  EXPECT_TRUE(ThreadPool::SettleAll(10));
  EXPECT_EQ(stage.load(), 2);
  EXPECT_EQ(first.Busy() + second.Busy(), 0u);

  // Work that waits for the caller cannot end: the settle gives up after its limit and says so.
  std::atomic<bool> release{false};
  second.Submit([&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(ThreadPool::SettleAll(0.1));
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(90));
  EXPECT_EQ(second.Busy(), 1u);
  release = true;
  EXPECT_TRUE(second.WaitIdle(10));
}

TEST(ThreadPool, IdleOnlyOnceWhatTheWorkHeldIsGone) {
  // A job's captures may hold the last reference to something the main thread uses once the pool is idle
  // (a download's record, a parsed table): their destructor must have ended by then, not run alongside.
  struct SlowToLet {
    explicit SlowToLet(std::atomic<bool>& g) : gone(g) {}
    ~SlowToLet() {
      std::this_thread::sleep_for(std::chrono::milliseconds(80));
      gone = true;
    }
    std::atomic<bool>& gone;
  };
  ThreadPool pool(1, "test");
  std::atomic<bool> gone{false};
  test::Gate gate;
  auto held = std::make_shared<SlowToLet>(gone);
  pool.Submit([held, &gate] { gate.Wait(); });
  held.reset();  // the job's copy is the last
  gate.Open();
  EXPECT_TRUE(ThreadPool::SettleAll(10));
  EXPECT_TRUE(gone.load());
}

}  // namespace
}  // namespace clay
