/*
 * Checks that log lines and faults raised on a worker are held until the main thread drains its
 * queue, while lines logged on the main thread arrive at once. The fixture makes the test's thread
 * the main one by draining once after a reset, notes the text and thread of each line its sinks
 * hear, and unhooks them afterwards.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/fault.h"
#include "engine/base/main_thread.h"

namespace clay {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    MainThread::Drain();  // this thread is the game's
  }
  void TearDown() override {
    for (int id : _sinks) RemoveLogSink(id);
    for (int id : _listeners) Faults::RemoveListener(id);
    MainThread::Reset();
  }

  struct Heard {
    std::string text;
    std::thread::id thread;
  };
  int Listen(std::vector<Heard>& into) {
    _sinks.push_back(AddLogSink([&into](LogLevel, std::string_view text) {
      into.push_back({std::string(text), std::this_thread::get_id()});
    }));
    return _sinks.back();
  }

  std::vector<int> _sinks, _listeners;
};

TEST_F(LogTest, LinesAndFaultsFromAWorkerReachListenersOnTheMainThreadAtTheNextDrain) {
  // The driver's event list and the monkey's counts are plain containers: a sink called on a download's
  // worker while the frame logs too would corrupt them.
  std::vector<Heard> heard, removed;
  Listen(heard);
  int gone = Listen(removed);
  std::vector<std::string> faults;
  _listeners.push_back(Faults::AddListener([&](std::string_view text) { faults.emplace_back(text); }));
  int64_t before = Faults::Count();

  LogInfo("the frame starts");
  // Joined before anything is checked, so the counts below are settled: the fault is counted, but
  // its text and both lines still wait in the queue.
  std::thread([] {
    LogInfo("games_1 downloaded");
    Faults::Report("Download.OnDone", "no space left");
  }).join();
  EXPECT_EQ(Faults::Count(), before + 1) << "a fault is counted at once";
  ASSERT_EQ(heard.size(), 1u) << "nothing reached a sink on the worker";
  EXPECT_TRUE(faults.empty());

  // The worker's lines are already queued here, so this sink stays out only if listeners are
  // looked up at the drain.
  RemoveLogSink(gone);
  LogInfo("the frame ends");
  MainThread::Drain();
  std::vector<std::string> texts;
  for (auto& h : heard) {
    texts.push_back(h.text);
    EXPECT_EQ(h.thread, std::this_thread::get_id()) << h.text;
  }
  // "the frame ends" was logged after the worker had finished, yet comes before "games_1
  // downloaded", which waited for the drain.
  EXPECT_EQ(texts, (std::vector<std::string>{"the frame starts", "the frame ends", "games_1 downloaded",
                                             "Download.OnDone: no space left"}));
  EXPECT_EQ(faults, (std::vector<std::string>{"Download.OnDone: no space left"}));
  EXPECT_EQ(removed.size(), 1u) << "a sink removed before the drain hears none of the worker's lines";
}

}  // namespace
}  // namespace clay
