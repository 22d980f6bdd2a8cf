/*
 * Checks that reported faults collect in a queue of limited size and leave for the phone one a
 * second, oldest first. Faults enter through clay::Faults, from whichever thread reports them; a
 * collector puts them in the queue, and either the reporter component or a direct call to Report
 * sends them. The fault hook is shared by the process, so each test resets it at its end.
 */
#include "product/crash/kq_crash_report.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/fault.h"
#include "engine/scene/object.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::ProductTest;

class CrashReportTest : public ProductTest {
 protected:
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (auto& r : phone->Requests(KQCrashReport::kReportPath)) out.push_back(r.args["error"]);
    return out;
  }
};

TEST_F(CrashReportTest, TheNewestElevenWaitAndGoOutOneASecondOldestFirst) {
  clay::Object* reporter = clay::Object::Create("CrashReporter");
  reporter->AddComponent<KQCrashReportScript>();
  // Twelve faults meet eleven places, so "fault 1" has to give way.
  for (int i = 1; i <= 12; ++i) clay::Faults::Report("Test.Update", "fault " + std::to_string(i));
  EXPECT_EQ(KQCrashReport::PendingCount(), 11u);
  // One frame more than a second lets exactly one report out; the ten seconds below send the other
  // ten.
  Frames(61);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], "Test.Update: fault 2\n") << "the first was dropped for the twelfth";
  Frames(10 * 60);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 11u);
  EXPECT_EQ(sent.back(), "Test.Update: fault 12\n");
  Frames(120);
  EXPECT_EQ(Sent().size(), 11u) << "nothing pending, nothing sent";

  clay::Object::Destroy(reporter);
  // The frame lets the destruction take effect before the next fault is reported.
  Frames(1);
  clay::Faults::Report("Test.Update", "after");
  EXPECT_EQ(KQCrashReport::PendingCount(), 0u) << "a destroyed reporter collects nothing";
  clay::Faults::Reset();
}

TEST_F(CrashReportTest, InitializingTwiceInstallsOneCollector) {
  KQCrashReport::Initialize();
  KQCrashReport::Initialize();
  // Two collectors would queue this fault twice.
  clay::Faults::Report("Test", "once");
  EXPECT_EQ(KQCrashReport::PendingCount(), 1u);
  KQCrashReport::UnInitialize();
  KQCrashReport::Initialize();
  clay::Faults::Report("Test", "removed");
  // The fault left in the queue is the first one: removing the collector does not empty what is
  // waiting.
  EXPECT_EQ(KQCrashReport::PendingCount(), 1u) << "once removed, the collector is not installed again";
  clay::Faults::Reset();
}

TEST_F(CrashReportTest, FaultsOfWorkerThreadsAreCollectedWhileTheMainThreadSends) {
  KQCrashReport::Initialize();
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([] {
      for (int i = 0; i < 50; ++i) clay::Faults::Report("Worker", "fault");
    });
  for (int i = 0; i < 100; ++i) KQCrashReport::Report();
  for (auto& w : workers) w.join();
  // How many of the 200 faults are still waiting depends on the threads' timing, so only the limit
  // can be checked.
  EXPECT_LE(KQCrashReport::PendingCount(), KQCrashReport::kMaxPending);
  // The loop above may have ended before the first fault arrived. With the workers joined, this
  // last call makes sure that something has been sent.
  KQCrashReport::Report();
  EXPECT_FALSE(phone->Requests(KQCrashReport::kReportPath).empty());
  clay::Faults::Reset();
}

}  // namespace
}  // namespace Tovaro::Product
