/*
 * Checks how command line words become an Options value and how language codes become the engine's
 * languages. Parse builds an argument list like the one main receives and hands it to
 * ParseOptions, which returns an error text, or nothing when it accepts the words. The driver flag
 * decides whether --seed, --draft and --window are known, so the first two tests cover both of its
 * settings.
 */
#include "host/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/runtime.h"

using namespace Pantrovia::Host;

namespace {

// Takes args by value, so adding the program name leaves the caller's list alone. The count passed
// on includes that name: {"--size", "12x"} becomes three arguments.
std::optional<std::string> Parse(std::vector<const char*> args, Options& o, bool driver = false) {
  args.insert(args.begin(), "pantrovia");
  return ParseOptions(int(args.size()), const_cast<char**>(args.data()), driver, o);
}

TEST(HostOptions, WrongOptionsGiveOneLineThatSaysWhatToDo) {
  struct Case {
    std::vector<const char*> args;
    const char* mentions;
  };
  // The cases cover an unknown word, a malformed size, a size out of range, a value outside the
  // allowed set, a missing value, and three options that exist only for the driver.
  for (auto& [args, mentions] : std::vector<Case>{{{"--bogus"}, "unknown option '--bogus'"},
                                                  {{"--size", "12x"}, "--size takes"},
                                                  {{"--size", "100000x5"}, "--size takes"},
                                                  {{"--network", "cable"}, "wifi, mobile or none"},
                                                  {{"--data-dir"}, "needs a value"},
                                                  {{"--seed", "7"}, "unknown option '--seed'"},
                                                  {{"--draft"}, "unknown option '--draft'"},
                                                  {{"--window"}, "unknown option '--window'"}}) {
    Options o;
    auto error = Parse(args, o);
    // Has to be an ASSERT, because the lines below dereference the error.
    ASSERT_TRUE(error) << args[0];
    EXPECT_NE(error->find(mentions), std::string::npos) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos);
  }
}

TEST(HostOptions, SettingsOfThePhoneAreRunTimeOptions) {
  Options o;
  // The last argument turns the driver on; with it off, --seed, --draft and --window are refused,
  // as the test above shows.
  ASSERT_FALSE(Parse({"--size", "1024x768", "--network", "none", "--channel", "A031", "--debug", "--seed",
                      "9", "--draft", "--window"},
                     o, true));
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_EQ(o.network, "none");
  EXPECT_EQ(o.channel, "A031");
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_TRUE(o.draft);
  EXPECT_TRUE(o.window);
}

TEST(HostOptions, LanguageCodesMapToThePhonesLanguages) {
  using L = clay::SystemLanguage;
  // Traditional Chinese is chosen by region (TW), by script (Hant) or by the short code zht, while
  // a bare zh means simplified. An unknown code such as xx falls back to English.
  for (auto [code, language] : {std::pair{"en_GB.UTF-8", L::English},
                                {"zh_CN.UTF-8", L::ChineseSimplified},
                                {"zh_TW", L::ChineseTraditional},
                                {"zh-Hant", L::ChineseTraditional},
                                {"zht", L::ChineseTraditional},
                                {"zh", L::ChineseSimplified},
                                {"ar", L::Arabic},
                                {"ja_JP", L::Japanese},
                                {"xx", L::English}})
    EXPECT_EQ(LanguageOf(code), language) << code;
}

}  // namespace
