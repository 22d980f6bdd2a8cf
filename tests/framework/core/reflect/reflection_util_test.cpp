/*
 * Checks searches through the type registry: finding the implementers of an interface, as types or
 * as new objects, and finding a type by its full name. The suite registers parts in two modules,
 * and results follow the order of modules and, within one, of registration. One search covers all
 * modules, another stays in the module that holds the interface.
 */
#include "framework/core/reflect/reflection_util.h"

#include <gtest/gtest.h>

#include "framework/core/console_capture.h"

namespace Tovaro::Orn {
namespace {

struct IPart {
  virtual ~IPart() = default;
  virtual std::string Name() const = 0;
};
struct IMorePart : IPart {};
// Leaves Name without a body, so it can be listed as a type but no object of it can be made.
struct AbstractPart : IPart {};
struct First : IPart {
  std::string Name() const override { return "First"; }
};
struct Second : IPart {
  std::string Name() const override { return "Second"; }
};
// Can be registered but not made without an argument, which gives the object search a failure to
// report.
struct NoDefault : IPart {
  explicit NoDefault(int) {}
  std::string Name() const override { return "NoDefault"; }
};
struct Game : IPart {
  std::string Name() const override { return "Game"; }
};

class ReflectionUtilTest : public ::testing::Test {
 protected:
  // The order of these calls is what the tests expect back. NoDefault stands between First and
  // Second to show that a failure does not end the search.
  static void SetUpTestSuite() {
    auto& orn = clay::TypeRegistry::Module("kq-orn-reflect-test");
    clay::RegisterInterface<IPart>(orn, "Tests.IPart");
    clay::RegisterInterface<IMorePart>(orn, "Tests.IMorePart").Interface<IPart>();
    clay::Register<AbstractPart>(orn, "Tests.AbstractPart").Interface<IPart>();
    clay::Register<First>(orn, "Tests.First").Interface<IPart>();
    clay::Register<NoDefault>(orn, "Tests.NoDefault").Interface<IPart>();
    clay::Register<Second>(orn, "Tests.Second").Interface<IPart>();
    auto& game = clay::TypeRegistry::Module("app-main-reflect-test");
    clay::Register<Game>(game, "Tests.Game").Interface<IPart>();
    // The same full name in a later module: the first module's type is found.
    struct Shadow {};
    clay::Register<Shadow>(game, "Tests.First");
  }
};

TEST_F(ReflectionUtilTest, ImplementersComeInModuleAndDeclarationOrder) {
  ConsoleCapture console;
  std::vector<std::string> names;
  // Makes an object of each type it can: AbstractPart is passed over in silence, NoDefault is
  // logged as an exception, and the rest are returned.
  for (auto& part : ReflectionUtil::FindSubClassesInAllAssemblies<IPart>()) names.push_back(part->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Game"}));
  auto failures = console.At(clay::LogLevel::Exception);
  ASSERT_EQ(failures.size(), 1u) << "the type without a parameterless constructor is reported";
  EXPECT_NE(failures[0].find("Tests.NoDefault"), std::string::npos);

  std::vector<std::string> types;
  for (auto* t : ReflectionUtil::FindSubTypesInAllAssemblies<IPart>()) types.push_back(t->shortName);
  EXPECT_EQ(types, (std::vector<std::string>{"AbstractPart", "First", "NoDefault", "Second", "Game"}))
      << "abstract types are listed, interfaces never";
}

TEST_F(ReflectionUtilTest, TheTypeAssemblySearchStaysInTheDeclaringModule) {
  ConsoleCapture console;
  std::vector<std::string> names;
  for (auto& part : ReflectionUtil::FindSubClassesInTypeAssembly<IPart>()) names.push_back(part->Name());
  // Game implements IPart too but is registered in the other module, so it is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(ReflectionUtilTest, TypesAreFoundByFullName) {
  EXPECT_EQ(ReflectionUtil::FindType("", "Tests.Nothing"), nullptr);
  // An empty module name searches the modules in order and meets First before Shadow, which has
  // the same full name. Naming the second module gives Shadow instead.
  EXPECT_EQ(ReflectionUtil::FindType("", "Tests.First"), &clay::TypeOf<First>());
  EXPECT_NE(ReflectionUtil::FindType("app-main-reflect-test", "Tests.First"), &clay::TypeOf<First>());
  EXPECT_EQ(ReflectionUtil::SearchType("Tests.First", &ReflectionUtil::CommonAsmExceptions()),
            &clay::TypeOf<First>());
  enum class Level { Low };
  EXPECT_TRUE(ReflectionUtil::IsNumber(clay::TypeOf<int16_t>()));
  EXPECT_TRUE(ReflectionUtil::IsNumber(clay::TypeOf<double>()));
  // C++ counts bool and char as integral types, but here they are not numbers, and neither is an
  // enum.
  EXPECT_FALSE(ReflectionUtil::IsNumber(clay::TypeOf<bool>()));
  EXPECT_FALSE(ReflectionUtil::IsNumber(clay::TypeOf<char>()));
  EXPECT_FALSE(ReflectionUtil::IsNumber(clay::TypeOf<Level>()));
}

}  // namespace
}  // namespace Tovaro::Orn
