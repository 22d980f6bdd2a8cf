#include <gtest/gtest.h>

#include "framework/core/console_capture.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/json/kq_json_parser.h"

namespace Tovaro::Orn {
namespace {

using clay::Box;
using clay::BoxDict;
using clay::BoxList;

/// The plain form of what the reader makes of `json`, written as JSON; "absent" when there is no value.
std::string Read(std::string_view json) {
  auto tree = KQJson::Deserialize(json);
  if (!tree) return "absent";
  return tree->Unwrap().ToJson();
}

TEST(KQJsonReader, ReadsOneValueLeniently) {
  struct Case {
    const char* json;
    const char* plain;
  };
  const Case cases[] = {
      {"{}", "{}"},
      {"[]", "[]"},
      {"  12  ", "12"},
      {"null", "null"},
      {"true", "true"},
      {"\"a\\u00e9\"", "\"a\xc3\xa9\""},
      // Trailing text is never looked at.
      {"1 2", "1"},
      {"{}x", "{}"},
      {"[1]]", "[1]"},
      // Unknown words, a plus sign and a byte-order mark are no value.
      {"nul", "absent"},
      {"+1", "absent"},
      {"\xef\xbb\xbf{}", "absent"},
      {"", "absent"},
      {" \t\r\n\xe3\x80\x80", "absent"},
      // Commas are optional separators.
      {"{\"a\":1 \"b\":2}", "{\"a\":1,\"b\":2}"},
      {"{,\"a\":1,}", "{\"a\":1}"},
      {"[1,,2,]", "[1,2]"},
      // A repeated key keeps its first place and takes the last value.
      {"{\"a\":1,\"b\":3,\"a\":2}", "{\"a\":2,\"b\":3}"},
      // A missing colon spoils the whole object; an unknown word as a value is a member with no value.
      {"{\"a\" 1}", "absent"},
      {"{\"a\":nope,\"b\":1}", "{\"a\":null,\"b\":1}"},
      {"[1:2]", "absent"},
      {"[1,}]", "[1,null]"},
      {"{ ", "absent"},
      {"[1 ", "absent"},
  };
  for (auto& c : cases) EXPECT_EQ(Read(c.json), c.plain) << "json: " << c.json;
}

TEST(KQJsonReader, NumbersAreIntegersWithoutAPointAndDoublesWithOne) {
  struct Case {
    const char* json;
    KQJsonObject::Raw raw;
  };
  const Case cases[] = {
      {"12", int64_t(12)},
      {"-7", int64_t(-7)},
      {"12.0", 12.0},
      {"1.5e3", 1500.0},
      {"-0.25", -0.25},
      {"1.0E-05", 1e-5},
      // What is no number reads as zero of the kind the point chooses.
      {"1e3", int64_t(0)},
      {"-", int64_t(0)},
      {"12345678901234567890", int64_t(0)},
      {"1.2.3", 0.0},
      {"9223372036854775807", int64_t(INT64_MAX)},
      {"-9223372036854775808", int64_t(INT64_MIN)},
  };
  for (auto& c : cases) {
    auto tree = KQJson::Deserialize(c.json);
    ASSERT_TRUE(tree) << c.json;
    EXPECT_EQ(tree->GetRaw(), c.raw) << "json: " << c.json;
  }
}

TEST(KQJsonReader, StringEscapes) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {R"("\u00e9")", "\xc3\xa9"},
      {R"("a\/b")", "a/b"},
      {R"("a\xb")", "ab"},
      {R"("\"\\\b\f\n\r\t")", "\"\\\b\f\n\r\t"},
      {R"("ends\)", "ends"},
      {R"("open)", "open"},
      // A surrogate pair is one character; a lone surrogate is the replacement character.
      {R"("\ud83c\udf45")", "\xf0\x9f\x8d\x85"},
      {R"("\ud83cx")", "\xef\xbf\xbdx"},
      // Invalid UTF-8 reads as the replacement character, one byte at a time.
      {"\"a\xff\"", "a\xef\xbf\xbd"},
  };
  for (auto& c : cases) {
    auto tree = KQJson::Deserialize(c.json);
    ASSERT_TRUE(tree) << c.json;
    EXPECT_EQ(tree->AsText(), c.text) << "json: " << c.json;
  }
}

TEST(KQJsonReader, TextEndingWhereACharacterIsDueRaisesAfterItsLogLine) {
  for (const char* json : {"{", "[1,", "{\"a\":1", "[\"a\""}) {
    ConsoleCapture console;
    EXPECT_THROW(KQJson::Deserialize(json), KQJsonError) << json;
    EXPECT_EQ(console.At(clay::LogLevel::Info), std::vector<std::string>{"Wrong char index: -1"}) << json;
    EXPECT_EQ(console.At(clay::LogLevel::Exception).size(), 1u) << json;
  }
  for (const char* json : {R"("\u12")", R"("\u12g4")"}) {
    ConsoleCapture console;
    EXPECT_THROW(KQJson::Deserialize(json), KQJsonError) << json;
    EXPECT_TRUE(console.lines.empty()) << json;
  }
}

TEST(KQJsonReader, NestingDeeperThanTheLimitIsMalformed) {
  auto nested = [](int depth, char open, char close) {
    return std::string(size_t(depth), open) + std::string(size_t(depth), close);
  };
  EXPECT_TRUE(KQJson::Deserialize(nested(KQJsonParser::kMaxDepth, '[', ']')));
  EXPECT_FALSE(KQJson::Deserialize(nested(KQJsonParser::kMaxDepth + 1, '[', ']')));
  // A reply a megabyte deep must not exhaust the stack.
  EXPECT_FALSE(KQJson::Deserialize(std::string(1 << 20, '[')));
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
  EXPECT_FALSE(KQJson::Deserialize(objects + "1"));
}

TEST(KQJsonReader, PlainFormHasNoWrappers) {
  Box plain = KQJson::DeserializeWithoutWrapper(R"({"a":[1,2.5,"x",true,null],"b":{}})");
  Box expected =
      BoxDict{{"a", BoxList{Box(int64_t(1)), Box(2.5), Box("x"), Box(true), Box()}}, {"b", BoxDict{}}};
  EXPECT_EQ(plain, expected);
  EXPECT_TRUE(KQJson::DeserializeWithoutWrapper("null").IsNull());
  EXPECT_TRUE(KQJson::DeserializeWithoutWrapper("  ").IsNull());
}

TEST(KQJsonReader, ScalarReadsConvertBetweenKinds) {
  auto v = [](const char* json) { return KQJson::Deserialize(json); };
  EXPECT_TRUE(v("2")->AsBool());
  EXPECT_FALSE(v("null")->AsBool());
  EXPECT_TRUE(v("\" TRUE \"")->AsBool());
  EXPECT_THROW(v("\"yes\"")->AsBool(), KQJsonError);
  EXPECT_THROW(v("[]")->AsBool(), KQJsonError);
  // Halves round to the even neighbour.
  EXPECT_EQ(v("2.5")->AsInt(), 2);
  EXPECT_EQ(v("3.5")->AsInt(), 4);
  EXPECT_EQ(v("-2.5")->AsInt(), -2);
  EXPECT_EQ(v("\"-17\"")->AsInt(), -17);
  EXPECT_THROW(v("2147483648")->AsInt(), KQJsonError);
  EXPECT_THROW(v("\"abc\"")->AsInt(), KQJsonError);
  EXPECT_FLOAT_EQ(v("\"0.5\"")->AsFloat(), 0.5f);
  EXPECT_EQ(v("true")->AsFloat(), 1.0f);
  EXPECT_EQ(v("12")->AsString(), "12");
  EXPECT_EQ(v("0.1")->AsString(), "0.1");
  EXPECT_EQ(v("false")->AsString(), "False");
  EXPECT_EQ(v("null")->AsString(), std::nullopt);
  EXPECT_THROW(v("null")->ToString(), KQJsonError);
}

}  // namespace
}  // namespace Tovaro::Orn
