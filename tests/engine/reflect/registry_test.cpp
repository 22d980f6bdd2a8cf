/*
 * Checks that registered C++ types can be boxed, read and set by field name, called and upcast at
 * run time. The RegistryTest fixture registers a demo enum, a record and a class of static
 * functions, and its tests reach them through TypeOf, FindByFullName and Box conversions. The
 * other two tests stand apart from the fixture: one covers the text form of floats and booleans,
 * the other the pointer adjustment from an instance to its interfaces.
 */
#include "engine/reflect/registry.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

using namespace clay;

namespace demo {
// The enumerator names are also the text of a boxed value, so renaming one changes the JSON and
// the strings that a field accepts.
enum class CookType { 切, 煮, 油炸 };
BOOST_DESCRIBE_ENUM(CookType, 切, 煮, 油炸)

struct FoodItem {
  std::string Name;
  int Id = 0;
  float Price = 0;
  CookType MainType = CookType::切;
  std::vector<int> Levels;
};
// The order of this list is the order of the JSON keys and of the type's fields; MainType must
// stay fourth, since a test reads fields[3].
BOOST_DESCRIBE_STRUCT(FoodItem, (), (Name, Id, Price, MainType, Levels))

struct Greeter {
  static std::string Hello(std::string who) { return "hello " + who; }
  static int Add(int a, int b) { return a + b; }
  // Both overloads share a name, so a plain &Greeter::Add would be ambiguous; the casts at
  // registration choose one each.
  static int Add(unsigned a) { return int(a) * 10; }
};
}  // namespace demo

class RegistryTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so within one process the same names are registered
  // repeatedly and registration has to bear that.
  void SetUp() override {
    RegisterBuiltinTypes();
    auto& m = TypeRegistry::Module("app-main-test");
    RegisterEnum<demo::CookType>(m, "Demo.CookType");
    Register<demo::FoodItem>(m, "Demo.FoodItem");
    // The order of the calls fixes the indexes used later: Hello is 0, Add(int, int) is 1 and
    // Add(unsigned) is 2.
    Register<demo::Greeter>(m, "Demo.Greeter")
        .Method("Hello", &demo::Greeter::Hello)
        .Method("Add", static_cast<int (*)(int, int)>(&demo::Greeter::Add))
        .Method("Add", static_cast<int (*)(unsigned)>(&demo::Greeter::Add));
  }
};

TEST_F(RegistryTest, DescribedRecordRoundTripsThroughBox) {
  demo::FoodItem item{"汉堡薯条", 3, 7.5f, demo::CookType::油炸, {1, 2}};
  Box b = ToBox(item);
  EXPECT_EQ(b.ToJson(), R"({"Name":"汉堡薯条","Id":3,"Price":7.5,"MainType":"油炸","Levels":[1,2]})");
  auto back = FromBox<demo::FoodItem>(b);
  EXPECT_EQ(back.Name, item.Name);
  EXPECT_EQ(back.MainType, demo::CookType::油炸);
  EXPECT_EQ(back.Levels, item.Levels);
}

TEST_F(RegistryTest, FieldsAreListedAndSetByName) {
  auto& t = TypeOf<demo::FoodItem>();
  ASSERT_EQ(t.fields.size(), 5u);
  EXPECT_EQ(t.fields[3].name, "MainType");
  EXPECT_EQ(t.fields[3].typeName, "Demo.CookType");
  demo::FoodItem item;
  // The setter takes the object's address and converts the box to the field's type, here from text
  // to an enumerator. Text that names no enumerator, or is not a number for an int field, throws.
  t.FindField("MainType")->set(&item, Box("煮"));
  EXPECT_EQ(item.MainType, demo::CookType::煮);
  EXPECT_THROW(t.FindField("MainType")->set(&item, Box("烤")), std::runtime_error);
  EXPECT_THROW(t.FindField("Id")->set(&item, Box("three")), std::runtime_error);
}

TEST_F(RegistryTest, StaticMethodsInvokeThroughBoxesInDeclarationOrder) {
  auto* t = TypeRegistry::FindByFullName("Demo.Greeter");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->staticMethods.size(), 3u);
  EXPECT_EQ(t->staticMethods[0].invoke({}, std::vector<Box>{Box("chef")}).AsString(), "hello chef");
  EXPECT_EQ(t->staticMethods[1].invoke({}, std::vector<Box>{Box(2), Box(3)}).AsInt(), 5);
  // Compares addresses: a parameter refers to the same type object that TypeOf returns, which
  // shows that index 2 is the unsigned overload.
  EXPECT_EQ(t->staticMethods[2].params[0], &TypeOf<unsigned>());
  // One argument for a method of two is refused, although an overload with a single parameter
  // exists under the same name.
  EXPECT_THROW(t->staticMethods[1].invoke({}, std::vector<Box>{Box(2)}), std::runtime_error);
}

TEST(BoxFormat, FloatsPrintShortestAndReadBack) {
  for (auto [v, text] : {std::pair{10.f, "10"}, {7.5f, "7.5"}, {1e-05f, "1E-05"}, {0.1f, "0.1"}}) {
    EXPECT_EQ(Box(v).ToString(), text);
    // Exact equality is intended: the text may be as short as 0.1 but must still parse to the very
    // same float.
    EXPECT_EQ(std::stof(Box(v).ToString()), v);
  }
  EXPECT_EQ(Box(true).ToString(), "True");
}

namespace upcast_demo {
struct IStep {
  virtual ~IStep() = default;
  virtual int Number() const = 0;
};
struct Named {
  virtual ~Named() = default;
  std::string name = "named";
};
// Named comes first, so the IStep part lies at another address than the object.
struct Chop : Named, IStep {
  int Number() const override { return 7; }
};
// Registered below with Chop as its only base, so IStep can be reached only by going through
// Chop's own interface list.
struct FineChop : Chop {
  int Number() const override { return 8; }
};
}  // namespace upcast_demo

TEST(TypeInfoUpcast, AnInstanceMadeByItsTypeReachesItsInterfacesThroughItsBasesAndKeepsItsOwnAttributes) {
  using namespace upcast_demo;
  auto& m = TypeRegistry::Module("tests");
  RegisterInterface<IStep>(m, "Demo.IStep");
  Register<Chop>(m, "Demo.Chop").Interface<IStep>();
  Register<FineChop>(m, "Demo.FineChop")
      .Base<Chop>()
      .Attribute("Order", 5)
      .Attribute("Replaces", "Demo.Chop");
  for (auto* type : {&TypeOf<Chop>(), &TypeOf<FineChop>()}) {
    auto instance = type->make();
    // The cast is valid only because Upcast returns the address of the IStep part. With the
    // object's own address, Number() would be called through the Named part, which is undefined
    // behaviour.
    auto* step = static_cast<IStep*>(type->Upcast(instance.get(), TypeOf<IStep>()));
    ASSERT_NE(step, nullptr) << type->fullName;
    EXPECT_EQ(step->Number(), type == &TypeOf<Chop>() ? 7 : 8);
    EXPECT_EQ(type->Upcast(instance.get(), TypeOf<Named>()), nullptr)
        << "Named was never registered as a base";
  }
  // Null must stay null; adding the offset of the IStep part to it would give a pointer that looks
  // valid.
  EXPECT_EQ(TypeOf<Chop>().Upcast(nullptr, TypeOf<IStep>()), nullptr);
  // Attributes are the type's own: the base declares none.
  ASSERT_NE(TypeOf<FineChop>().FindAttribute("Replaces"), nullptr);
  EXPECT_EQ(TypeOf<FineChop>().FindAttribute("Order")->AsInt(), 5);
  EXPECT_EQ(TypeOf<Chop>().FindAttribute("Order"), nullptr);
}
