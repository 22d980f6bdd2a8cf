#include <gtest/gtest.h>

#include <map>

#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {
namespace {

enum class Mood { Calm = 0, Cross = 3 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

struct Dish {
  std::string Name;
  int Level = 0;
  float Price = 0;
  std::vector<int> Steps;
  std::string cache;  // marked below: never written or read
};
BOOST_DESCRIBE_STRUCT(Dish, (), (Name, Level, Price, Steps, cache))

}  // namespace

template <>
inline constexpr bool KQJsonIgnoreAttribute<&Dish::cache> = true;

namespace {

TEST(KQJsonWriter, WritesPlainValuesCompactly) {
  struct Case {
    std::string written;
    const char* expected;
  };
  const Case cases[] = {
      {KQJson::Serialize(KQJsonPtr()), "null"},
      {KQJson::Serialize(std::vector<int>{}), "[]"},
      {KQJson::Serialize(std::map<std::string, int>{}), "{}"},
      {KQJson::Serialize(1), "1"},
      {KQJson::Serialize(1.0f), "1.0"},
      {KQJson::Serialize(1.5), "1.5"},
      {KQJson::Serialize(-2.0), "-2.0"},
      {KQJson::Serialize(0.0f), "0.0"},
      {KQJson::Serialize(0.1f), "0.1"},
      {KQJson::Serialize(0.1), "0.1"},
      // Seven digits do not read back as the same float, so nine are written.
      {KQJson::Serialize(1.0f / 3.0f), "0.333333343"},
      {KQJson::Serialize(true), "true"},
      {KQJson::Serialize('A'), "\"A\""},
      {KQJson::Serialize(Mood::Cross), "3"},
      {KQJson::Serialize(std::map<int, bool>{{5, true}}), "{\"5\":true}"},
      {KQJson::Serialize(std::vector<std::optional<int>>{1, std::nullopt}), "[1,null]"},
      {KQJson::Serialize(glm::vec3(1, 2, 3)), "{\"x\":1.0,\"y\":2.0,\"z\":3.0}"},
      {KQJson::Serialize(glm::ivec2(4, -5)), "{\"x\":4,\"y\":-5}"},
      {KQJson::Serialize(glm::quat(1, 0, 0, 0)), "{\"x\":0.0,\"y\":0.0,\"z\":0.0,\"w\":1.0}"},
      {KQJson::Serialize(clay::Rect{1, 2, 3.5f, 4}), "{\"x\":1.0,\"y\":2.0,\"width\":3.5,\"height\":4.0}"},
  };
  for (auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(KQJsonWriter, ExponentFormsAndOddNumbersReadBack) {
  for (double d : {1e-5, 1.5e-7, 1e20, -2.5e300, 5e-324, 123456789012345678.0}) {
    std::string text = KQJson::Serialize(d);
    auto back = KQJson::Deserialize(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->AsDouble(), d) << text;
  }
  for (float f : {1e-5f, 3.4e38f, -1.17549435e-38f, 16777216.0f}) {
    std::string text = KQJson::Serialize(f);
    auto back = KQJson::Deserialize(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->AsFloat(), f) << text;
  }
  EXPECT_EQ(KQJson::Serialize(1e-5f), "1.0E-05");
  // Not-a-number and the infinities have no JSON form.
  EXPECT_EQ(KQJson::Serialize(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(KQJson::Serialize(-std::numeric_limits<float>::infinity()), "null");
}

TEST(KQJsonWriter, EscapesEverythingOutsidePrintableAscii) {
  struct Case {
    std::string text;
    const char* json;
  };
  const Case cases[] = {
      {"q\"b\\t\t", R"("q\"b\\t\t")"},
      {"a/b", R"("a/b")"},
      {"\xc3\xa9", R"("\u00e9")"},
      {"\x7f", R"("\u007f")"},
      {"\x0b", R"("\u000b")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {"\xf0\x9f\x8d\x85", R"("\ud83c\udf45")"},
      {"\xff", R"("\ufffd")"},
  };
  for (auto& c : cases) EXPECT_EQ(KQJson::Serialize(c.text), c.json);
}

TEST(KQJsonWriter, RecordsWriteTheirUnmarkedMembersInOrder) {
  Dish dish{"soup", 2, 1.5f, {1, 2}, "not written"};
  EXPECT_EQ(KQJson::Serialize(dish), R"({"Name":"soup","Level":2,"Price":1.5,"Steps":[1,2]})");
  EXPECT_EQ(KQJson::Serialize(std::shared_ptr<Dish>()), "null");
}

TEST(KQJsonWriter, ATreeReadAndWrittenAgainKeepsItsShape) {
  const char* text = R"({"b":[1,2.0,"x",{"z":null}],"a":true,"c":-3,"d":12.5})";
  auto tree = KQJson::Deserialize(text);
  ASSERT_TRUE(tree);
  EXPECT_EQ(KQJson::Serialize(tree), text);
  // Whole doubles gain ".0"; integers stay integers.
  EXPECT_EQ(KQJson::Serialize(KQJson::Deserialize("[2.00,7]")), "[2.0,7]");
  // A member with no value is written as null.
  EXPECT_EQ(KQJson::Serialize(KQJson::Deserialize(R"({"a":oops})")), R"({"a":null})");
}

}  // namespace
}  // namespace Tovaro::Orn
