/*
 * Checks the queue that carries work from other threads to the main one: Post adds work, Drain
 * runs it in order and returns how many pieces ran. Each test starts and ends with a reset, since
 * the queue is shared by the whole process.
 */
#include "engine/base/main_thread.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/fault.h"

namespace clay {
namespace {

class MainThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThread::Reset(); }
  void TearDown() override { MainThread::Reset(); }
};

TEST_F(MainThreadTest, DrainRunsInOrderAndLeavesLatePostsForTheNextFrame) {
  std::vector<int> order;
  MainThread::Post([&] { order.push_back(1); });
  // The second piece posts the fourth while the drain is running. That drain still returns 3 and
  // leaves 1 pending, so work that reposts itself cannot keep a frame from ending.
  MainThread::Post([&] {
    order.push_back(2);
    MainThread::Post([&] { order.push_back(4); });
  });
  MainThread::Post([&] { order.push_back(3); });
  EXPECT_EQ(MainThread::Drain(), 3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(MainThread::Pending(), 1u);
  EXPECT_EQ(MainThread::Drain(), 1);
  EXPECT_EQ(order.back(), 4);
}

TEST_F(MainThreadTest, ThrowingWorkIsCountedAndTheRestStillRuns) {
  int64_t before = Faults::Count();
  bool after = false;
  // The exception must not leave Drain, or the piece after it would be lost; it adds one fault
  // instead.
  MainThread::Post([] { throw std::runtime_error("download callback failed"); }, "Downloader.OnDone");
  MainThread::Post([&] { after = true; });
  MainThread::Drain();
  EXPECT_EQ(Faults::Count(), before + 1);
  EXPECT_TRUE(after);
}

TEST_F(MainThreadTest, PostsFromManyThreadsAllArriveInEachThreadsOrder) {
  constexpr int kThreads = 4, kPosts = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen] {
      // The lists need no lock: the posted work runs later, on the draining thread alone.
      for (int i = 0; i < kPosts; ++i) MainThread::Post([t, i, &seen] { seen[size_t(t)].push_back(i); });
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(MainThread::Drain(), kThreads * kPosts);
  for (auto& list : seen) {
    ASSERT_EQ(list.size(), size_t(kPosts));
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
  EXPECT_TRUE(MainThread::IsCurrent());
  // Starts true, so only the other thread's answer can make it false.
  bool otherIsMain = true;
  std::thread([&] { otherIsMain = MainThread::IsCurrent(); }).join();
  EXPECT_FALSE(otherIsMain);
}

}  // namespace
}  // namespace clay
