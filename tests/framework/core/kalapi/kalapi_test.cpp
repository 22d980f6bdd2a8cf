#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/kalapi/global_module.h"
#include "framework/core/kalapi/kalapi_attributes.h"
#include "framework/core/kalapi/kalapi_box.h"
#include "framework/core/kalapi/tools_kalapi.h"
#include "framework/core/kalapi/util_kalapi.h"
#include "framework/core/time/time_util.h"
#include "framework/core/timer/timer_system.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {
namespace {

using clay::Box;
using clay::Object;

class KalapiTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterCoreTypes();
  }
  /// Calls a registered entry point by class, name and argument count, as the facade does.
  /// `firstParam` picks among overloads of the same length.
  static Box Invoke(const char* cls, const char* method, std::vector<Box> args,
                    const clay::TypeInfo* typeArg = nullptr, const clay::TypeInfo* firstParam = nullptr) {
    const clay::TypeInfo* type = clay::TypeRegistry::FindByFullName(cls);
    if (!type) throw std::runtime_error(std::string("no class ") + cls);
    for (auto& m : type->staticMethods)
      if (m.name == method && m.params.size() == args.size() &&
          (typeArg != nullptr) == (m.genericArity == 1) && (!firstParam || m.params.front() == firstParam)) {
        std::vector<const clay::TypeInfo*> typeArgs;
        if (typeArg) typeArgs.push_back(typeArg);
        return m.invoke(typeArgs, args);
      }
    throw std::runtime_error(std::string("no entry point ") + method);
  }
};

clay::Routine Steps(int& steps) {
  for (;;) {
    ++steps;
    co_await clay::NextFrame{};
  }
}

TEST_F(KalapiTest, TimerWithAnOwnerGoesWithItThroughTheFacade) {
  for (bool destroy : {true, false}) {
    auto* owner = Object::Create("Owner");
    int fired = 0;
    std::function<void()> action = [&] { ++fired; };
    Box timer =
        Invoke("Tovaro.Orn.ToolsKalapi", "TimerFrameLoop", {Kalapi::BoxValue(action), clay::ToBox(owner)});
    ASSERT_NE(Kalapi::Unbox<SimpleTimer>(timer), nullptr);
    Frames(2);
    EXPECT_EQ(fired, 2);
    if (destroy)
      Object::Destroy(owner);
    else
      Invoke("Tovaro.Orn.ToolsKalapi", "TimerRemove", {Kalapi::BoxValue(RefObject(owner))}, nullptr,
             &clay::TypeOf<RefObject>());
    Frames(1);
    int before = fired;
    Frames(2);
    EXPECT_EQ(fired, before) << (destroy ? "destroyed owner" : "TimerRemove of the owner");
    EXPECT_EQ(TimerSystem::Ins()->Count(), 0u);
  }
}

TEST_F(KalapiTest, RoutineStopByIdStopsOneAndByOwnerAllOfIt) {
  auto* owner = Object::Create("Owner");
  int a = 0, b = 0, c = 0;
  uint32_t idA = ToolsKalapi::RoutineStart(Steps(a), owner);
  ToolsKalapi::RoutineStart(Steps(b), owner);
  auto routine = std::make_shared<clay::Routine>(Steps(c));
  Box idC =
      Invoke("Tovaro.Orn.ToolsKalapi", "RoutineStart", {Kalapi::BoxShared(routine), clay::ToBox(owner)});
  EXPECT_NE(uint32_t(idC.AsInt()), idA);
  Frames(1);
  ToolsKalapi::RoutineStop(idA);
  Frames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  ToolsKalapi::RoutineStop(RefObject(owner));
  Frames(2);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(c, 4);
}

TEST_F(KalapiTest, TimestampsInMillisecondsDropTheirLastThreeDigits) {
  setenv("TZ", "UTC", 1);
  tzset();
  DateTime d(2024, 7, 1, 12, 0, 0, 999);
  EXPECT_EQ(UtilKalapi::DateTimeToTimeStamp(d), "1719835200");
  EXPECT_EQ(UtilKalapi::DateTimeToTimeStampMS(d), "1719835200000");
  EXPECT_EQ(UtilKalapi::DateTimeFromTimestampMS("1719835200999"), DateTime(2024, 7, 1, 12, 0));
  EXPECT_EQ(UtilKalapi::DateTimeFromTimestampMS(int64_t(1999)), UtilKalapi::DateTimeFromTimestamp(1u));
  EXPECT_EQ(UtilKalapi::DateTimeFromTimestampMS("1999"), UtilKalapi::DateTimeFromTimestamp("1"));
  for (const char* bad : {"12a", "", "-5", "99"}) {
    try {
      std::string_view text = bad;
      if (text.size() < 3)
        UtilKalapi::DateTimeFromTimestampMS(text);
      else
        UtilKalapi::DateTimeFromTimestamp(text);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).rfind("无法转换的timestamp", 0), 0u) << e.what();
    }
  }
  Box viaFacade = Invoke("Tovaro.Orn.UtilKalapi", "DateTimeFromTimestamp", {Box("86400")});
  EXPECT_EQ(*Kalapi::Unbox<DateTime>(viaFacade), DateTime(1970, 1, 2));
  unsetenv("TZ");
  tzset();
}

TEST_F(KalapiTest, NullJobIsIgnoredAndPathsJoin) {
  UtilKalapi::RunInNewThread(nullptr, Box());
  EXPECT_EQ(UtilKalapi::BuildPath("a", {"b", "c"}), "a/b/c");
  EXPECT_EQ(Invoke("Tovaro.Orn.UtilKalapi", "BuildPath", {Box("x"), Box(clay::BoxList{Box("y")})}).AsString(),
            "x/y");
}

struct Order {
  std::string dish;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(Order, (), (dish, count))

TEST_F(KalapiTest, JsonGoesBothWaysAndBindsToANamedType) {
  clay::Register<Order>(clay::TypeRegistry::Module("tests"), "Tests.Order");
  EXPECT_EQ(GlobalModule::FromJson<Order>("{\"dish\":\"soup\",\"count\":2}").count, 2);
  EXPECT_EQ(GlobalModule::FromJson<Order>("").dish, "");
  Box bound =
      Invoke("Tovaro.Orn.GlobalModule", "FromJson", {Box("{\"dish\":\"soup\"}")}, &clay::TypeOf<Order>());
  auto order = std::static_pointer_cast<Order>(bound.AsObject().ptr);
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->dish, "soup");
  EXPECT_EQ(GlobalModule::ToJson(Box(clay::BoxList{Box(1), Box("a")})), "[1,\"a\"]");
  EXPECT_EQ(GlobalModule::FromJson(std::string_view("  ")), nullptr);
  EXPECT_TRUE(GlobalModule::IsInMainThread());
}

TEST_F(KalapiTest, ModulesAreListedWithTheirClasses) {
  std::vector<std::string> names;
  for (auto& m : Kalapi::KalapiModules())
    if (m.codeUnit == "kq-orn") names.push_back(m.attribute.ModuleName + "=" + m.type->fullName);
  for (const char* expected : {"Tools=Tovaro.Orn.ToolsKalapi", "Util=Tovaro.Orn.UtilKalapi",
                               "Global=Tovaro.Orn.GlobalModule", "Loading=Tovaro.Orn.OrnLoadingKalapi"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

}  // namespace
}  // namespace Tovaro::Orn
