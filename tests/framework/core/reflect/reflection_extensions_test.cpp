/*
 * Checks access by name to fields, properties, static methods and constructors of registered
 * types. The suite registers a small class and its base once; tests then wrap either an object or
 * the type alone and pass values in and out as boxes. A name that is not found gives a null box,
 * or an exception when the caller asks for one.
 */
#include "framework/core/reflect/reflection_extensions.h"

#include <gtest/gtest.h>

namespace Tovaro {
namespace {

struct Base {
  int secret = 1;
};
BOOST_DESCRIBE_STRUCT(Base, (), (secret))
struct Shop : Base {
  std::string name = "shop";
  static int Add(int a, int b) { return a + b; }
  static std::string Add(std::string a, std::string b) { return a + b; }
  static int Twice(int a) { return 2 * a; }
};
// Naming Base here links the two descriptions, so a lookup on Shop can go on to `secret`.
BOOST_DESCRIBE_STRUCT(Shop, (Base), (name))

class ReflectionExtensionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clay::RegisterBuiltinTypes();
    auto& m = clay::TypeRegistry::Module("tests");
    clay::Register<Base>(m, "Tests.ReflectBase");
    // The casts pick one overload each, as the bare name `Add` would be ambiguous; Twice has a
    // single form and needs none.
    clay::Register<Shop>(m, "Tests.ReflectShop")
        .Method("Add", static_cast<int (*)(int, int)>(&Shop::Add))
        .Method("Add", static_cast<std::string (*)(std::string, std::string)>(&Shop::Add))
        .Method("Twice", &Shop::Twice);
  }
  static ReflectionExtensionsObject Target(std::shared_ptr<Shop> shop) {
    // The box shares the caller's object, so a field set through it shows up in `shop`.
    return ReflectionExtensions::Reflection(clay::BoxObject{&clay::TypeOf<Shop>(), shop});
  }
};

TEST_F(ReflectionExtensionsTest, FieldsAreFoundOnBasesAndPropertiesOnlyOnTheTypeItself) {
  auto shop = std::make_shared<Shop>();
  auto reo = Target(shop);
  ReflectionExtensions::SetFieldValue(reo, "secret", clay::Box(7));
  EXPECT_EQ(shop->secret, 7);
  EXPECT_EQ(ReflectionExtensions::GetFieldValue<std::string>(reo, "name"), "shop");
  EXPECT_TRUE(ReflectionExtensions::GetPropertyValue(reo, "secret").IsNull()) << "declared by the base";
  EXPECT_TRUE(ReflectionExtensions::GetFieldValue(reo, "missing").IsNull());
  EXPECT_THROW(ReflectionExtensions::GetFieldValue(reo, "missing", true), std::runtime_error);
}

TEST_F(ReflectionExtensionsTest, OverloadsAreChosenByArgumentKindsAndANullArgumentNeedsAUniqueName) {
  auto type = ReflectionExtensions::Reflection(clay::TypeOf<Shop>());
  EXPECT_EQ(ReflectionExtensions::Invoke<int>(type, "Add", {clay::Box(2), clay::Box(3)}), 5);
  EXPECT_EQ(ReflectionExtensions::Invoke<std::string>(type, "Add", {clay::Box("a"), clay::Box("b")}), "ab");
  // A null box has no kind to match, and with two overloads of Add the name alone cannot decide,
  // so the call throws.
  EXPECT_THROW(ReflectionExtensions::Invoke(type, "Add", {clay::Box(), clay::Box("b")}), std::runtime_error);
  EXPECT_TRUE(ReflectionExtensions::Invoke(type, "Nothing", {}).IsNull());
  EXPECT_THROW(ReflectionExtensions::InvokeEx(type, "Nothing", true, {}), std::runtime_error);
  auto made = ReflectionExtensions::InvokeConstructor(clay::TypeOf<Shop>());
  // Must stop the test on failure, since the cast below relies on the box holding an object.
  ASSERT_EQ(made.kind(), clay::Box::Kind::Object);
  EXPECT_EQ(static_cast<Shop*>(made.AsObject().ptr.get())->name, "shop");
}

}  // namespace
}  // namespace Tovaro
