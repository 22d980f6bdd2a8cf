#include <gtest/gtest.h>

#include <map>

#include "engine/reflect/registry.h"
#include "framework/core/console_capture.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {
namespace {

enum class Size { Small = 0, Medium = 1, Large = 2 };
BOOST_DESCRIBE_ENUM(Size, Small, Medium, Large)

struct Profile {
  std::string Name;
  int Level = 7;
  int level2 = 0;
  Size Cup = Size::Small;
  std::vector<int> Scores;
  std::map<std::string, bool> Flags;
  std::shared_ptr<Profile> Friend;
  std::optional<std::string> Note;
};
BOOST_DESCRIBE_STRUCT(Profile, (), (Name, Level, level2, Cup, Scores, Flags, Friend, Note))

KQJsonPtr Json(const char* text) {
  auto tree = KQJson::Deserialize(text);
  EXPECT_TRUE(tree) << text;
  return tree;
}

TEST(KQJsonBind, RecordsTakeExactNamesAndThenLowerCasedFirstLetters) {
  auto p = Json(R"({"Name":"Ann","level":3,"Level2":9,"Cup":"Large","Scores":[1,2.5,"3"],
                    "Flags":{"a":true},"Friend":{"Name":"Bo"},"Note":null,"Other":1})")
               ->To<Profile>();
  EXPECT_EQ(p.Name, "Ann");
  EXPECT_EQ(p.Level, 3) << "Level reads the key level";
  EXPECT_EQ(p.level2, 0) << "a member named level2 never reads Level2";
  EXPECT_EQ(p.Cup, Size::Large);
  EXPECT_EQ(p.Scores, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.Flags, (std::map<std::string, bool>{{"a", true}}));
  ASSERT_TRUE(p.Friend);
  EXPECT_EQ(p.Friend->Name, "Bo");
  EXPECT_EQ(p.Friend->Level, 7) << "members without a key keep their defaults";
  EXPECT_EQ(p.Note, std::nullopt);
}

TEST(KQJsonBind, ShapesThatDoNotFitGiveEmptyResults) {
  EXPECT_TRUE(Json(R"({"a":1})")->To<std::vector<int>>().empty());
  EXPECT_EQ(Json("[1,2]")->To<std::shared_ptr<Profile>>(), nullptr);
  EXPECT_TRUE((Json("[1]")->To<std::map<std::string, int>>().empty()));
  EXPECT_EQ(Json(R"({"Scores":{"a":1}})")->To<Profile>().Scores, std::vector<int>{});
}

TEST(KQJsonBind, ConversionErrorsAreReportedAndGiveTheDefault) {
  ConsoleCapture console;
  EXPECT_EQ(Json(R"("abc")")->To<int>(), 0);
  EXPECT_EQ(Json("300")->To<uint8_t>(), 0);
  EXPECT_TRUE(Json("2")->To<bool>());
  // One element that does not fit empties the list, and the rest of the record still binds.
  auto p = Json(R"({"Scores":[1,"x"],"Name":"Cy"})")->To<Profile>();
  EXPECT_TRUE(p.Scores.empty());
  EXPECT_EQ(p.Name, "Cy");
  EXPECT_EQ(console.At(clay::LogLevel::Exception).size(), 3u);
  // A member that does not fit spoils the record it belongs to.
  EXPECT_EQ(Json(R"({"Level":"high","Name":"Di"})")->To<Profile>().Name, "");
}

TEST(KQJsonBind, EnumerationsBindFromNumbersNumberTextAndNames) {
  for (const char* json : {"2", R"("2")", R"("Large")"})
    EXPECT_EQ(Json(json)->To<Size>(), Size::Large) << json;
  ConsoleCapture console;
  EXPECT_EQ(Json(R"("large")")->To<Size>(), Size::Small) << "names match in their exact case";
  EXPECT_EQ(Json("null")->To<Size>(), Size::Small);
  EXPECT_EQ(console.At(clay::LogLevel::Exception).size(), 2u);
}

TEST(KQJsonBind, ListAndDictionaryViewsBindEachElement) {
  ConsoleCapture console;
  EXPECT_EQ(Json(R"([1,"x",3])")->AsListOf<int>(), (std::vector<int>{1, 0, 3}));
  auto dict = Json(R"({"b":"2","a":1})")->AsDictionaryOf<int>();
  EXPECT_EQ(dict, (std::vector<std::pair<std::string, int>>{{"b", 2}, {"a", 1}}));
  EXPECT_THROW(Json("{}")->AsListOf<int>(), KQJsonError);
  EXPECT_THROW(Json("[]")->AsDictionaryOf<int>(), KQJsonError);
}

TEST(KQJsonBind, RecordsRoundTripThroughText) {
  Profile p;
  p.Name = "\xe5\xa5\xb6\xe8\x8c\xb6";
  p.Level = -4;
  p.Cup = Size::Medium;
  p.Scores = {5, 6};
  p.Flags = {{"x", false}};
  p.Friend = std::make_shared<Profile>();
  p.Friend->Name = "Ed";
  p.Note = "hi";
  auto back = KQJson::Deserialize(KQJson::Serialize(p))->To<Profile>();
  EXPECT_EQ(KQJson::Serialize(back), KQJson::Serialize(p));
  EXPECT_EQ(back.Name, p.Name);
}

struct Visit {
  DateTime At;
};
BOOST_DESCRIBE_STRUCT(Visit, (), (At))

TEST(KQJsonBind, DateTimesTravelAsUnixSecondsAndReadBack) {
  Visit v{DateTime(2024, 7, 1, 12, 30, 5)};
  std::string text = KQJson::Serialize(v);
  EXPECT_EQ(text, "{\"At\":" + std::to_string(TimeUtil::ToTimeStamp(v.At)) + "}");
  EXPECT_EQ(KQJson::Deserialize(text)->To<Visit>().At, v.At);
  EXPECT_EQ(Json("{\"At\":\"0\"}")->To<Visit>().At, TimeUtil::FromTimeStamp(0)) << "number text reads too";
  ConsoleCapture console;
  EXPECT_EQ(Json("{\"At\":-5}")->To<Visit>().At, DateTime()) << "out of range: reported, default";
  EXPECT_TRUE(console.Contains("time stamp"));
}

struct Settings {
  int Volume = 5;
  float Speed = 1;
  std::string Title = "none";
  Size Cup = Size::Small;
  std::vector<int> Items;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (Volume, Speed, Title, Cup, Items))

TEST(KQJsonBind, ARegisteredTypeBindsByItsHandle) {
  auto& m = clay::TypeRegistry::Module("tests");
  clay::RegisterEnum<Size>(m, "Tests.Size");
  auto& type = clay::Register<Settings>(m, "Tests.Settings").Info();
  clay::Box boxed = Json(R"({"volume":"8","Speed":2,"Title":"t","Cup":"Large","Items":[1,2]})")->To(type);
  ASSERT_EQ(boxed.kind(), clay::Box::Kind::Object);
  auto* s = static_cast<Settings*>(boxed.AsObject().ptr.get());
  EXPECT_EQ(s->Volume, 8);
  EXPECT_EQ(s->Speed, 2.0f);
  EXPECT_EQ(s->Title, "t");
  EXPECT_EQ(s->Cup, Size::Large);
  EXPECT_EQ(s->Items, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Json("[1]")->To(type).IsNull());
  EXPECT_EQ(Json(R"("1")")->To(clay::TypeOf<Size>()), clay::Box(clay::BoxEnum{&clay::TypeOf<Size>(), 1}));
  // A registered object is written as its fields.
  EXPECT_EQ(KQJson::Serialize(boxed), R"({"Volume":8,"Speed":2.0,"Title":"t","Cup":2,"Items":[1,2]})");
}

}  // namespace
}  // namespace Tovaro::Orn
