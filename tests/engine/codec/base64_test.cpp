/*
 * Checks Base64 in both directions against known vectors and round trips, then what the decoder
 * forgives (white space, missing padding) and what it refuses with a CodecError.
 */
#include "engine/codec/base64.h"

#include <gtest/gtest.h>

#include "engine/codec/sample_bytes.h"

using codec_test::ToBytes;

TEST(Base64, MatchesTheStandardVectorsBothWays) {
  // RFC 4648, section 10.
  for (auto [plain, encoded] : {std::pair<std::string_view, std::string_view>{"", ""},
                                {"f", "Zg=="},
                                {"fo", "Zm8="},
                                {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="},
                                {"fooba", "Zm9vYmE="},
                                {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(clay::Base64Encode(clay::AsBytes(plain)), encoded);
    EXPECT_EQ(clay::Base64Decode(encoded), ToBytes(plain)) << encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
  clay::Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = uint8_t(i);
  // 37 is one more than a multiple of 3, so the lengths 0, 37, 74 up to 222 pass through all three
  // padding cases.
  for (size_t n = 0; n <= all.size(); n += 37) {
    clay::Bytes part(all.begin(), all.begin() + n);
    std::string text = clay::Base64Encode(part);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(clay::Base64Decode(text), part) << n;
  }
  EXPECT_EQ(clay::Base64Encode(all).find_first_of("-_\n"), std::string::npos);
}

TEST(Base64, ToleratesLineBreaksAndMissingPadding) {
  for (std::string_view text : {"Zm9v\r\nYmFy", " Zm9vYmE=\n", "Zm9v\tYg = =", "Zm9vYg", "Zm9vYmE"})
    EXPECT_NO_THROW(clay::Base64Decode(text)) << text;
  // "Yg" alone still holds one whole byte, the "b", so its padding can be left out.
  EXPECT_EQ(clay::Base64Decode("Zm9v\r\nYg"), ToBytes("foob"));
  EXPECT_EQ(clay::Base64Decode("Zm9vYmE"), ToBytes("fooba"));
}

TEST(Base64, RefusesDamagedText) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length, so the text with a zero byte is tested whole, not cut at "Zm".
  // "Z" and "Zm9vY" fail because one leftover character has 6 bits, less than a byte.
  for (std::string_view text : {"Zm9v!"sv, "Zm9vYg-_"sv, "Z"sv, "Zm9vY"sv, "=Zm9"sv, "Zg==="sv, "Zm9=v"sv,
                                "Zg="sv, "Zm9vYg==Zg=="sv, "Zm9v\x80"sv, "Zm\0v"sv}) {
    EXPECT_THROW(clay::Base64Decode(text), clay::CodecError) << text;
  }
  try {
    clay::Base64Decode("Zm9v*mFy");
    FAIL();
  } catch (const clay::CodecError& e) {
    // Offsets count from zero: "Zm9v" fills 0 to 3, so the "*" is at 4.
    EXPECT_NE(std::string(e.what()).find("offset 4"), std::string::npos) << e.what();
  }
}
