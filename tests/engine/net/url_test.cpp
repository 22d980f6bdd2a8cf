/*
 * Pins the text forms the network code reads and writes: URL escaping, loopback host names, and
 * HTTP dates held as seconds from 1970. Each test walks a table of cases, so a new case is one
 * more row. The escape table and the table of valid dates are checked in both directions, so every
 * row there must also survive the way back.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

#include "engine/net/http_date.h"

namespace clay {
namespace {

// Text is escaped byte by byte with lower-case hex, so one Chinese character of three UTF-8 bytes
// becomes three escapes. A space turns into '+', which is why a real '+' has to be written as %2b.
TEST(Url, EscapesAsTheEngineDoes) {
  for (auto [text, escaped] :
       {std::pair{"a b", "a+b"},
        {"west/番茄", "west%2f%e7%95%aa%e8%8c%84"},
        {"&;:<>=?'/\\!#%+$,{}|^[]", "%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d"},
        {"@\"`", "%40%22%60"},
        {"\x01\x7f", "%01%7f"},
        {"Aa0-_.~*()", "Aa0-_.~*()"}}) {
    EXPECT_EQ(Url::Escape(text), escaped) << text;
    EXPECT_EQ(Url::Unescape(escaped), text) << escaped;
  }
}

TEST(Url, UnescapeKeepsWhatIsNotAnEscape) {
  // A percent sign without two hex digits after it stays as it is. Upper-case hex is read too,
  // although Escape writes lower case.
  for (auto [text, plain] :
       {std::pair{"%zz%4", "%zz%4"}, {"a+b%2B", "a b+"}, {"%E4%B8%AD", "中"}, {"%", "%"}})
    EXPECT_EQ(Url::Unescape(text), plain) << text;
  // In a path '+' stands for itself; only %20 gives a space.
  EXPECT_EQ(Url::DecodePath("a+b%20c"), "a+b c");
}

TEST(Url, LoopbackHostsAreThisMachineOnly) {
  // The whole 127.x.x.x block counts, with or without brackets for ::1. A name that merely begins
  // with a loopback address does not, nor does a part above 255 or with a leading zero.
  for (auto [host, loopback] : {std::pair{"localhost", true},
                                {"LocalHost", true},
                                {"127.0.0.1", true},
                                {"127.255.0.9", true},
                                {"[::1]", true},
                                {"::1", true},
                                {"128.0.0.1", false},
                                {"127.0.0.256", false},
                                {"127.0.0", false},
                                {"127.0.0.1.example.com", false},
                                {"0127.0.0.1", false},
                                {"localhost.example.com", false},
                                {"", false},
                                {"[::2]", false},
                                {"10.0.0.1", false}})
    EXPECT_EQ(Url::IsLoopbackHost(host), loopback) << host;
}

TEST(HttpDate, FormatsAndReadsFromTheYearOne) {
  // Dates before 1970 are negative: -1 is the last second of 1969.
  for (auto [seconds, text] : {std::pair{HttpDate::kYearOne, "Mon, 01 Jan 0001 00:00:00 GMT"},
                               {int64_t(0), "Thu, 01 Jan 1970 00:00:00 GMT"},
                               {int64_t(784111777), "Sun, 06 Nov 1994 08:49:37 GMT"},
                               {int64_t(951782400), "Tue, 29 Feb 2000 00:00:00 GMT"},
                               {int64_t(-1), "Wed, 31 Dec 1969 23:59:59 GMT"}}) {
    EXPECT_EQ(HttpDate::Format(seconds), text);
    EXPECT_EQ(HttpDate::Parse(text), seconds) << text;
  }
  // Every 997,331 s from the year one to 2200: what is written reads back.
  for (int64_t t = HttpDate::kYearOne; t < 7258118400; t += 997331)
    ASSERT_EQ(HttpDate::Parse(HttpDate::Format(t)), t);
}

TEST(HttpDate, RefusesWhatIsNotADate) {
  // Only the fixed-width GMT form is accepted, so a one-digit day and the older dashed form both
  // fail.
  for (auto text :
       {"Tue, 30 Feb 2000 00:00:00 GMT", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 6 Nov 1994 08:49:37 GMT",
        "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Nox 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:00:00 GMT",
        "Sun, 06 Nov 0000 00:00:00 GMT", ""})
    EXPECT_EQ(HttpDate::Parse(text), std::nullopt) << text;
}

}  // namespace
}  // namespace clay
