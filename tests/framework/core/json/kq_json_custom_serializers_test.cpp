#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>

#include "framework/core/console_capture.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {
namespace {

using namespace KQJsonCustomSerializers;

/// The same bytes: -0.0 and 0.0 differ, and every float must come back to its last bit.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct Case {
  std::string name, written, expected;
  std::function<bool(const KQJsonObject&)> readsBack;
  std::string viaList;  // the text of the serializer found in the list for the exact type
};

template <typename T>
Case Make(std::string name, const T& value, std::string expected) {
  auto* serializer = KQJsonSerializer::GetCustomSerializer(typeid(T));
  return {std::move(name), KQJson::Serialize(value), std::move(expected),
          [value](const KQJsonObject& tree) { return SameBits(tree.To<T>(), value); },
          serializer ? serializer->Serialize(std::any(value)) : "(no serializer)"};
}

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(KQJsonCustomSerializers, EachEngineValueHasItsFixedFormAndReadsBackBitForBit) {
  const Case cases[] = {
      Make("quaternion", glm::quat(1, 0, 0, 0), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})"),
      Make("quaternion, odd numbers", glm::quat(0.7071068f, -0.0f, 1.0f / 3.0f, kTiny),
           R"({"x":-0.0,"y":0.333333343,"z":1.401298E-45,"w":0.7071068})"),
      Make("4-vector", glm::vec4(1, -2.5f, 0.1f, kMax), R"({"x":1.0,"y":-2.5,"z":0.1,"w":3.40282347E+38})"),
      Make("3-vector", glm::vec3(1, 2, 3), R"({"x":1.0,"y":2.0,"z":3.0})"),
      Make("integer 3-vector", glm::ivec3(kMin, 0, 7), R"({"x":-2147483648,"y":0,"z":7})"),
      Make("2-vector", glm::vec2(-0.0f, 16777216.0f), R"({"x":-0.0,"y":16777216.0})"),
      Make("integer 2-vector", glm::ivec2(4, -5), R"({"x":4,"y":-5})"),
      Make("rectangle", clay::Rect{1, 2, 3.5f, 4}, R"({"x":1.0,"y":2.0,"width":3.5,"height":4.0})"),
      Make("integer rectangle", clay::RectInt{-1, 2, 30, 40}, R"({"x":-1,"y":2,"width":30,"height":40})"),
      Make("box", clay::Bounds({0, 0, 0}, {1, 1, 1}),
           R"({"center":{"x":0.0,"y":0.0,"z":0.0},"size":{"x":1.0,"y":1.0,"z":1.0}})"),
      Make("box, odd size", clay::Bounds({0.1f, -3, 5}, {0.3f, kTiny * 2, 7}),
           R"({"center":{"x":0.1,"y":-3.0,"z":5.0},"size":{"x":0.3,"y":2.802597E-45,"z":7.0}})"),
      Make("integer box", clay::BoundsInt{{1, 2, 3}, {4, 5, 6}},
           R"({"position":{"x":1,"y":2,"z":3},"size":{"x":4,"y":5,"z":6}})"),
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.written, c.expected) << c.name;
    EXPECT_EQ(c.viaList, c.expected) << c.name;
    auto tree = KQJson::Deserialize(c.written);
    ASSERT_TRUE(tree) << c.name;
    EXPECT_TRUE(c.readsBack(*tree)) << c.name << ": " << c.written;
  }
}

struct Placement {
  std::string name;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  clay::Bounds box;
  std::vector<glm::ivec2> cells;
  clay::RectInt area;
  std::string scratch;  // marked below: neither written nor read
};
BOOST_DESCRIBE_STRUCT(Placement, (), (name, position, rotation, box, cells, area, scratch))

}  // namespace

template <>
inline constexpr bool KQJsonIgnoreAttribute<&Placement::scratch> = true;

namespace {

TEST(KQJsonCustomSerializers, RecordsCarryTheValuesAndSkipMarkedMembers) {
  Placement p{"vase",
              {1, 2, 3},
              glm::quat(0.5f, 0.5f, 0.5f, 0.5f),
              clay::Bounds({1, 1, 1}, {2, 4, 6}),
              {{1, 2}, {3, 4}},
              {0, 0, 8, 9},
              "not written"};
  std::string text = KQJson::Serialize(p);
  EXPECT_EQ(text.find("scratch"), std::string::npos) << text;
  auto back = KQJson::Deserialize(text)->To<Placement>();
  EXPECT_EQ(back.name, "vase");
  EXPECT_EQ(back.position, p.position);
  EXPECT_EQ(back.rotation, p.rotation);
  EXPECT_EQ(back.box, p.box);
  EXPECT_EQ(back.cells, p.cells);
  EXPECT_EQ(back.area, p.area);
  EXPECT_EQ(back.scratch, "");
  // A marked member is not read either, a number in text reads as the number; "Z" is not the member z.
  auto read = KQJson::Deserialize(R"({"scratch":"x","position":{"x":"4","y":5,"Z":6}})")->To<Placement>();
  EXPECT_EQ(read.scratch, "");
  EXPECT_EQ(read.position, glm::vec3(4, 5, 0));
}

TEST(KQJsonCustomSerializers, BadComponentsNameTheTypeAndTheMember) {
  struct Bad {
    const char* json;
    const char* error;
  };
  const Bad cases[] = {
      {R"({"position":{"x":1,"y":"abc"}})", "Vector3.y"},
      {R"({"box":{"center":{"x":1},"size":{"z":[1]}}})", "Bounds.size: Vector3.z"},
      {R"({"cells":[{"x":1},{"x":3000000000}]})", "Vector2Int.x"},
      {R"({"area":{"width":{"a":1}}})", "RectInt.width"},
      {R"({"rotation":{"w":true,"x":"1e"}})", "Quaternion.x"},
  };
  for (auto& c : cases) {
    ConsoleCapture console;
    auto tree = KQJson::Deserialize(c.json);
    ASSERT_TRUE(tree) << c.json;
    auto bound = tree->To<Placement>();
    EXPECT_EQ(bound.name, "") << "a failed binding gives the default record, " << c.json;
    auto errors = console.At(clay::LogLevel::Exception);
    ASSERT_EQ(errors.size(), 1u) << c.json;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
  // Not an object at all: the default value, as for any record, and no error.
  ConsoleCapture console;
  EXPECT_EQ(KQJson::Deserialize("[1,2,3]")->To<glm::vec3>(), glm::vec3(0));
  EXPECT_EQ(KQJson::Deserialize("\"1,2\"")->To<clay::RectInt>(), clay::RectInt{});
  EXPECT_TRUE(console.lines.empty());
}

TEST(KQJsonCustomSerializers, TheListIsConsultedByExactTypeInItsOrder) {
  const std::type_index order[] = {typeid(glm::quat),      typeid(glm::vec4),     typeid(glm::vec3),
                                   typeid(glm::ivec3),     typeid(glm::vec2),     typeid(glm::ivec2),
                                   typeid(clay::Rect),     typeid(clay::RectInt), typeid(clay::Bounds),
                                   typeid(clay::BoundsInt)};
  auto& list = KQJsonSerializer::CustomSerializers();
  ASSERT_EQ(list.size(), std::size(order));
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->TargetType(), order[i]) << i;
  // Only the exact type: no conversions, no derived or neighbouring types.
  EXPECT_EQ(KQJsonSerializer::GetCustomSerializer(typeid(glm::ivec4)), nullptr);
  EXPECT_EQ(KQJsonSerializer::GetCustomSerializer(typeid(glm::dvec3)), nullptr);
  auto* vector3 = KQJsonSerializer::GetCustomSerializer(typeid(glm::vec3));
  ASSERT_NE(vector3, nullptr);
  EXPECT_THROW(vector3->Serialize(std::any(glm::ivec3(1))), KQJsonError);
  EXPECT_THROW(vector3->Serialize(std::any()), KQJsonError);
}

}  // namespace
}  // namespace Tovaro::Orn
