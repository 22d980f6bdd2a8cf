#include "framework/core/singleton/singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/console_capture.h"
#include "framework/core/singleton/lazy_easy_access.h"
#include "framework/core/singleton/legit_singleton.h"

namespace {

using clay::LogLevel;
using clay::Object;

constexpr const char* kMissing = "找不到那个单例啊啊啊！";

struct Manager : Singleton<Manager> {};
struct NotAManager;
// Derives from the base of another type, so it is not the T it registers for.
struct Impostor : Singleton<NotAManager> {};
struct NotAManager : Singleton<NotAManager> {};
struct Helper : HelperSingleton<Helper> {};

/// Counts its wake-up and tear-down calls; the Override flag picks replacement over refusal.
template <bool Override>
struct Legit : Tovaro::Orn::MonoSingleton<Legit<Override>> {
  static inline int awakes = 0, destroyings = 0;
  bool OverrideWhenMultiple() const override { return Override; }
  void OnAwake() override { ++awakes; }
  void OnDestroying() override { ++destroyings; }
};
using Refusing = Legit<false>;
using Replacing = Legit<true>;

struct Lazy : Tovaro::Orn::LazyMonoSingleton<Lazy> {};

struct Plain : Tovaro::Orn::LazyEasyAccess<Plain> {
  static inline int made = 0;
  Plain() { ++made; }
};

class SingletonTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Refusing::awakes = Refusing::destroyings = 0;
    Replacing::awakes = Replacing::destroyings = 0;
  }
  ConsoleCapture console;
};

TEST_F(SingletonTest, InstanceSearchesAndLogsUntilOneWakes) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(console.At(LogLevel::Error), (std::vector<std::string>{kMissing, kMissing}));

  auto* m = Object::Create("M")->AddComponent<Manager>();
  console.lines.clear();
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_TRUE(console.lines.empty());
}

TEST_F(SingletonTest, LastToWakeIsRegisteredAndDestroyingItFallsBackToASearch) {
  auto* first = Object::Create("A")->AddComponent<Manager>();
  auto* second = Object::Create("B")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), second);
  // Destroying the earlier one leaves the registration alone.
  Object::Destroy(first);
  Frames(1);
  EXPECT_EQ(Manager::Instance(), second);

  auto* third = Object::Create("C")->AddComponent<Manager>();
  Object::Destroy(third);
  Frames(1);
  EXPECT_EQ(Manager::Instance(), second) << "found again by search once the registered one is gone";
  EXPECT_TRUE(console.At(LogLevel::Error).empty());
}

TEST_F(SingletonTest, AComponentThatIsNotTheTypeRegistersNull) {
  auto* real = Object::Create("Real")->AddComponent<NotAManager>();
  Object::Create("Impostor")->AddComponent<Impostor>();
  // The impostor's wake cleared the registration, so the next access searches and finds the real one.
  EXPECT_EQ(NotAManager::Instance(), real);
}

TEST_F(SingletonTest, HelperIsAddedToTheActiveHelperObjectOrToANewOne) {
  auto* existing = Object::Create("[Helper]");
  Helper* h = Helper::Instance();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(&h->GetObject(), existing);
  EXPECT_EQ(Helper::Instance(), h);

  // An inactive "[Helper]" is not seen: a new one is made.
  Object::Destroy(h);
  Frames(1);
  existing->SetActive(false);
  Helper* again = Helper::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(&again->GetObject(), existing);
  EXPECT_EQ(again->GetObject().Name(), "[Helper]");
  EXPECT_TRUE(again->GetObject().ActiveInHierarchy());
}

TEST_F(SingletonTest, RefusedDuplicateLogsItsNameDestroysItselfAndSkipsOnAwake) {
  auto* first = Object::Create("First")->AddComponent<Refusing>();
  auto* dupObject = Object::Create("Dup");
  dupObject->AddComponent<Refusing>();
  ASSERT_EQ(console.At(LogLevel::Error).size(), 1u);
  const std::string error = console.At(LogLevel::Error)[0];
  EXPECT_EQ(error.rfind("There's already an instance of Singleton \"", 0), 0u) << error;
  EXPECT_NE(error.find("Legit<false>\" present!"), std::string::npos) << error;
  EXPECT_EQ(Refusing::awakes, 1);
  EXPECT_EQ(Refusing::Ins(), first);

  clay::Ref<Object> dup(dupObject);
  Frames(1);
  EXPECT_FALSE(dup) << "the duplicate's object is destroyed";
  EXPECT_EQ(Refusing::destroyings, 1) << "OnDestroying runs for the refused one too";
  EXPECT_EQ(Refusing::Ins(), first);
}

TEST_F(SingletonTest, ReplacingDuplicateTakesOverAndTheOldOneLeavesRegistrationAlone) {
  clay::Ref<Object> oldObject(Object::Create("Old"));
  oldObject->AddComponent<Replacing>();
  auto* newcomer = Object::Create("New")->AddComponent<Replacing>();
  EXPECT_TRUE(console.Contains("A new instance is replacing the old one: "));
  EXPECT_EQ(Replacing::awakes, 2);
  EXPECT_EQ(Replacing::Ins(), newcomer);
  Frames(1);
  EXPECT_FALSE(oldObject);
  EXPECT_EQ(Replacing::destroyings, 1);
  EXPECT_EQ(Replacing::Ins(), newcomer);
}

TEST_F(SingletonTest, MonoSingletonIsNullUntilItsComponentWakes) {
  EXPECT_EQ(Refusing::Ins(), nullptr);
  auto* holder = Object::Create("Holder");
  holder->SetActive(false);
  auto* r = holder->AddComponent<Refusing>();
  EXPECT_EQ(Refusing::Ins(), nullptr) << "an inactive object has not woken its component";
  holder->SetActive(true);
  EXPECT_EQ(Refusing::Ins(), r);
}

TEST_F(SingletonTest, LazyMonoSingletonCreatesItsObjectAgainAfterItWasDestroyed) {
  Lazy* first = Lazy::Ins();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetObject().Name(), "Lazy(LazyMonoSingleton)");
  EXPECT_EQ(Lazy::Ins(), first);
  Object::Destroy(&first->GetObject());
  Frames(1);
  Lazy* second = Lazy::Ins();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(clay::Ref<Lazy>(second));
  EXPECT_EQ(Lazy::Ins(), second);
  EXPECT_EQ(Object::FindObjectsOfType<Lazy>().size(), 1u);
}

TEST_F(SingletonTest, LazyEasyAccessMakesOneInstanceOnFirstUse) {
  Plain::Reset();
  Plain::made = 0;
  Plain& a = Plain::Ins();
  Plain& b = Plain::Ins();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Plain::made, 1);
}

}  // namespace
