/*
 * Checks which thread counts as the main one and how work moves between it and other threads. The
 * first helper component to wake fixes the main thread; work queued there runs at once, while work
 * from a worker waits for a drain. Both the recorded thread and the queue are process-wide, so the
 * fixture resets them before and after each test.
 */
#include "framework/core/thread/thread_helper.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/base/main_thread.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"

namespace Tovaro::Orn {
namespace {

class ThreadHelperTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterComponent<ThreadHelper>(clay::TypeRegistry::Module("kq-orn"), "Tovaro.Orn.ThreadHelper");
    ThreadHelper::ResetMainThread();
    clay::MainThread::Reset();
  }
  void TearDown() override {
    ThreadHelper::ResetMainThread();
    clay::MainThread::Reset();
    SceneTest::TearDown();
  }
  static ThreadHelper* AddHelper() {
    return clay::Object::Create("{ThreadHelper}")->AddComponent<ThreadHelper>();
  }
  // Joining before the return means the worker has written `main` by the time it is read.
  static bool IsMainOnWorker() {
    bool main = true;
    std::thread([&] { main = ThreadHelper::IsMainThread(); }).join();
    return main;
  }
};

TEST_F(ThreadHelperTest, EveryThreadIsMainUntilTheFirstHelperWakes) {
  EXPECT_TRUE(IsMainOnWorker());
  AddHelper();
  EXPECT_TRUE(ThreadHelper::IsMainThread());
  EXPECT_FALSE(IsMainOnWorker());
}

TEST_F(ThreadHelperTest, MainThreadWorkRunsAtOnceAndWorkerWorkInOrderOnTheNextDrain) {
  AddHelper();
  std::vector<int> order;
  ThreadHelper::QueueOnMainThread([&] { order.push_back(0); });
  EXPECT_EQ(order, std::vector<int>{0}) << "queued on the main thread, the action runs before returning";
  ThreadHelper::QueueOnMainThread(nullptr);
  std::thread([&] {
    for (int i = 1; i <= 3; ++i) ThreadHelper::QueueOnMainThread([&order, i] { order.push_back(i); });
    ThreadHelper::QueueOnMainThread(nullptr);
  }).join();
  EXPECT_EQ(order.size(), 1u);
  // Three and not four: the null action from the worker was dropped and never entered the queue.
  EXPECT_EQ(clay::MainThread::Drain(), 3);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ThreadHelperTest, PoolWorkRunsOffTheMainThreadAndComesBack) {
  AddHelper();
  std::promise<bool> ranOnMain;
  // The promise gets false only if the action ran off the main thread and also received the state
  // 7, so one value covers both conditions.
  ThreadHelper::QueueOnThreadPool<int>(
      [&](int state) { ranOnMain.set_value(ThreadHelper::IsMainThread() || state != 7); }, 7);
  EXPECT_FALSE(ranOnMain.get_future().get());
  ThreadHelper::QueueOnThreadPool(std::function<void()>());  // ignored
}

TEST_F(ThreadHelperTest, ASecondHelperDestroysItselfAndTheFirstStaysInCharge) {
  auto* first = AddHelper();
  std::thread([] { AddHelper(); }).join();  // wakes on another thread, which must not take over
  // The second helper is destroyed at the end of a frame, so one has to pass before the search.
  Frames(1);
  EXPECT_EQ(clay::Object::FindObjectsOfType<ThreadHelper>(), std::vector<ThreadHelper*>{first});
  EXPECT_FALSE(IsMainOnWorker());
  EXPECT_TRUE(ThreadHelper::IsMainThread());
}

}  // namespace
}  // namespace Tovaro::Orn
