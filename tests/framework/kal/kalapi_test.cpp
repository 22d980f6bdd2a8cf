/*
 * Exercises Kalapi::ReflectInvoke against a small module that the tests register themselves. The
 * fixture declares the same methods on three probe types, and its Call helper fixes the module and
 * supplies a recognisable default, so a returned default reveals a miss or a failed target. A
 * target found by module, type, method, parameter types and type arguments is run through the
 * wrapper built by Method. Search results outlive a single call, so the tests that count searches
 * compare against a starting count and use keys that no other test here asks for.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/platform.h"
#include "engine/reflect/registry.h"
#include "framework/core/console_capture.h"
#include "framework/kal/kalapi.h"

namespace Tovaro {
namespace {

using clay::Box;
using clay::TypeInfo;
using Types = std::vector<const TypeInfo*>;

// Distinct types give distinct keys. ProbeA is asked for the plain Get first, ProbeB for the
// generic one first, and ProbeC is kept for the worker test, whose search count would be off if
// its keys had been looked up before.
struct ProbeA {};
struct ProbeB {};
struct ProbeC {};
struct Opaque {};

// Atomic because the worker test runs probe methods from several threads at once.
std::atomic<int> gCalls{0};

// Builds a method record by hand. The arity is the number of type arguments a caller must give, so
// 0 marks a plain method and 1 a Get<T>. The wrapper counts the call before running the body, so a
// body that throws is counted too.
clay::MethodInfo Method(std::string name, Types params, int arity,
                        std::function<Box(std::span<const TypeInfo* const>, std::span<const Box>)> f) {
  clay::MethodInfo m;
  m.name = std::move(name);
  m.params = std::move(params);
  // Sized from the record's own list, since the parameter was moved from on the line above and its
  // size can no longer be relied on.
  m.paramIsGeneric.assign(m.params.size(), false);
  m.genericArity = arity;
  m.invoke = [f = std::move(f)](std::span<const TypeInfo* const> t, std::span<const Box> a) {
    ++gCalls;
    return f(t, a);
  };
  return m;
}

/// A module of the test's own: two types that each declare Get(key) and Get<T>(key), an overload on any
/// object before one on uint, a method that raises, one whose result the JSON writer cannot write, and
/// a parameterless one.
template <typename P>
void DeclareProbe(clay::ModuleInfo& m, const char* name) {
  auto b = clay::Register<P>(m, name);
  const TypeInfo* text = &clay::TypeOf<std::string>();
  b.GenericMethod(Method("Get", {text}, 0, [](auto, auto a) { return Box("plain " + a[0].AsString()); }));
  // The type argument's full name leads the result, so int with "k" gives "System.Int32 k" where
  // the plain overload gives "plain k". The text alone shows which of the two ran.
  b.GenericMethod(
      Method("Get", {text}, 1, [](auto t, auto a) { return Box(t[0]->fullName + " " + a[0].AsString()); }));
  b.GenericMethod(Method("Take", {&clay::ObjectType()}, 0, [](auto, auto) { return Box("object"); }));
  b.GenericMethod(Method("Take", {&clay::TypeOf<unsigned>()}, 0, [](auto, auto) { return Box("uint"); }));
  b.GenericMethod(
      Method("Fail", {}, 0, [](auto, auto) -> Box { throw std::runtime_error("the probe failed"); }));
  b.GenericMethod(Method("Opaque", {}, 0, [](auto, auto) {
    return Box(clay::BoxObject{&clay::TypeOf<Opaque>(), std::make_shared<Opaque>()});
  }));
  b.GenericMethod(Method("Count", {}, 0, [](auto, auto) { return Box(gCalls.load()); }));
}

class KalapiCall : public ::testing::Test {
 protected:
  void SetUp() override {
    clay::RegisterBuiltinTypes();
    auto& m = clay::TypeRegistry::Module("kal-probe");
    DeclareProbe<ProbeA>(m, "Kal.ProbeA");
    DeclareProbe<ProbeB>(m, "Kal.ProbeB");
    DeclareProbe<ProbeC>(m, "Kal.ProbeC");
    // A record whose one field cannot be read: the JSON writer fails on it.
    auto& opaque = clay::Register<Opaque>(m, "Kal.Opaque").Info();
    clay::FieldInfo broken;
    broken.name = "broken";
    broken.get = [](const void*) -> Box { throw std::runtime_error("the field cannot be read"); };
    opaque.fields.push_back(std::move(broken));
    clay::Platform::SetDebugBuild(false);
  }
  void TearDown() override { clay::Platform::SetDebugBuild(false); }

  // No probe method returns the text "default", so that result can only mean that nothing fitted
  // or that the target failed.
  static Box Call(const char* type, const char* method, std::vector<Box> args, Types params,
                  Types generic = {}, Box def = Box("default")) {
    return Kalapi::ReflectInvoke("kal-probe", type, method, args, params, generic, std::move(def));
  }
  const TypeInfo* text = &clay::TypeOf<std::string>();
};

// The two overloads share module, type, name and parameter types and differ only in type
// arguments. If a search were remembered without those, the second call on a type would get the
// method found for the first. Asking in opposite orders on ProbeA and ProbeB shows this in both
// directions.
TEST_F(KalapiCall, GetAndGetOfTReachTheirOwnMethodInEitherOrder) {
  const TypeInfo* i32 = &clay::TypeOf<int>();
  EXPECT_EQ(Call("Kal.ProbeA", "Get", {"k"}, {text}), Box("plain k"));
  EXPECT_EQ(Call("Kal.ProbeA", "Get", {"k"}, {text}, {i32}), Box("System.Int32 k"));
  EXPECT_EQ(Call("Kal.ProbeB", "Get", {"k"}, {text}, {i32}), Box("System.Int32 k"));
  EXPECT_EQ(Call("Kal.ProbeB", "Get", {"k"}, {text}), Box("plain k"));
  // Two type arguments where the method declares one: nothing fits.
  EXPECT_EQ(Call("Kal.ProbeA", "Get", {"k"}, {text}, {i32, i32}), Box("default"));
  // No parameter types: only a method without parameters fits.
  EXPECT_EQ(Call("Kal.ProbeA", "Get", {"k"}, {}), Box("default"));
}

TEST_F(KalapiCall, TheOverloadWhoseTypesAreExactWinsOverAnEarlierAssignableOne) {
  // Both Take overloads accept a uint and the object one is declared first, so taking the first
  // fit would answer "object". A text fits only the object overload, as the next call shows.
  EXPECT_EQ(Call("Kal.ProbeA", "Take", {Box(7u)}, {&clay::TypeOf<unsigned>()}), Box("uint"));
  EXPECT_EQ(Call("Kal.ProbeA", "Take", {Box("x")}, {text}), Box("object"));
}

TEST_F(KalapiCall, AMissMissesOncePerKeyAndGivesTheDefault) {
  struct Case {
    const char* module;
    const char* type;
    const char* method;
  };
  // The last case differs from the real module name only in its capitals, so it pins module names
  // as case-sensitive.
  for (Case c : {Case{"no-such-module", "Kal.ProbeA", "Get"}, Case{"kal-probe", "Kal.NoSuchType", "Get"},
                 Case{"kal-probe", "Kal.ProbeA", "NoSuchMethod"}, Case{"Kal-Probe", "Kal.ProbeA", "Get"}}) {
    SCOPED_TRACE(std::string(c.module) + "|" + c.type + "|" + c.method);
    uint64_t before = Kalapi::SearchCount();
    for (int i = 0; i < 3; ++i) {
      Box r =
          Kalapi::ReflectInvoke(c.module, c.type, c.method, std::vector<Box>{"k"}, Types{text}, {}, Box(41));
      EXPECT_EQ(r, Box(41));
    }
    // Three equal calls add one search: the first looks and the other two reuse the remembered
    // miss. The default still comes back each time.
    EXPECT_EQ(Kalapi::SearchCount(), before + 1);
  }
}

TEST_F(KalapiCall, AFailingTargetGivesTheDefaultAndIsLoggedInEveryBuild) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "release");
    clay::Platform::SetDebugBuild(debug);
    // A fresh capture per build keeps the lines of one pass out of the other.
    ConsoleCapture console;
    EXPECT_EQ(Call("Kal.ProbeA", "Fail", {}, {}), Box("default"));
    auto exceptions = console.At(clay::LogLevel::Exception);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("the probe failed"), std::string::npos);
    // Comparing with the debug flag checks both ways: the line must appear in a debug build and
    // must be absent in a release one, while the exception above is logged in both. In the key,
    // "()" stands for an empty parameter list.
    EXPECT_EQ(console.Contains("终端接口调用出现异常，返回默认值:default"), debug);
    EXPECT_EQ(console.Contains("正在使用Kalapi调用接口：kal-probe|Kal.ProbeA|Fail|()"), debug);
  }
}

TEST_F(KalapiCall, ADebugBuildLogsEachCaseWithTheKeyAndStillReturnsAResultItCannotWrite) {
  clay::Platform::SetDebugBuild(true);
  ConsoleCapture console;
  EXPECT_EQ(Call("Kal.ProbeA", "Get", {"k"}, {text}), Box("plain k"));
  EXPECT_TRUE(console.Contains("正在使用Kalapi调用接口：kal-probe|Kal.ProbeA|Get|System.String"));
  EXPECT_TRUE(console.Contains("接口调用成功,返回值:\"plain k\""));
  EXPECT_EQ(Call("Kal.ProbeA", "Missing", {}, {}), Box("default"));
  EXPECT_TRUE(console.Contains("终端接口不存在，返回默认值:default"));
  EXPECT_EQ(Call("Kal.ProbeA", "Missing", {}, {}, {}, Box()), Box());
  EXPECT_TRUE(console.Contains("终端接口不存在，返回默认值:"));

  // The call itself succeeds and only writing its result for the log fails. That failure must not
  // turn into the default, so the caller still gets the object.
  Box opaque = Call("Kal.ProbeA", "Opaque", {}, {});
  ASSERT_EQ(opaque.kind(), Box::Kind::Object);
  EXPECT_EQ(opaque.AsObject().type, &clay::TypeOf<Opaque>());
  EXPECT_TRUE(console.Contains("the result could not be written as JSON: the field cannot be read"));
}

TEST_F(KalapiCall, WorkersCallAtOnceAndEachKeyIsSearchedOnce) {
  uint64_t before = Kalapi::SearchCount();
  // Workers only count mismatches; the check waits until all are joined, so the total is final
  // when it is read.
  std::atomic<int> wrong{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 8; ++w)
    workers.emplace_back([&, w] {
      for (int i = 0; i < 300; ++i) {
        const char* type = "Kal.ProbeC";
        // The 300 rounds pass through Missing0 to Missing24 twelve times in each of the eight
        // workers, so the same keys are asked for by many threads at about the same time, and a
        // search repeated by a race would show in the final count.
        std::string method = "Missing" + std::to_string(i % 25);
        if (Kalapi::ReflectInvoke("kal-probe", type, method, {}, {}, {}, Box(1)) != Box(1)) ++wrong;
        if (Kalapi::ReflectInvoke("kal-probe", type, "Get", std::vector<Box>{"w"}, Types{text}, {}, Box()) !=
            Box("plain w"))
          ++wrong;
      }
    });
  for (auto& t : workers) t.join();
  EXPECT_EQ(wrong.load(), 0);
  // 25 missing names and Get.
  EXPECT_EQ(Kalapi::SearchCount(), before + 26);
}

TEST(KalapiPlatform, OnlyAndroidIsThePlatform) {
  for (auto [platform, expected] : {std::pair{2, true}, {1, false}, {3, false}, {0, false}})
    EXPECT_EQ(Kalapi::IsPlatform(platform), expected) << platform;
}

}  // namespace
}  // namespace Tovaro
