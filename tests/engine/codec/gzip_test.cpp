/*
 * Checks gzip against a member written by another coder and against its own output, over several
 * sizes and levels. The rest covers joined members, the signature test, and the damage that must
 * end in a CodecError instead of wrong or partial data.
 */
#include "engine/codec/gzip.h"

#include <gtest/gtest.h>

#include "engine/codec/sample_bytes.h"

namespace {

// `printf 'hello, pantrovia\n' | gzip -n -9`: a member written by another implementation.
const clay::Bytes kHelloGzip = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0x48, 0xcd,
                                0xc9, 0xc9, 0xd7, 0x51, 0x28, 0x48, 0xcc, 0x2b, 0x29, 0xca, 0x2f, 0xcb, 0x4c,
                                0xe4, 0x02, 0x00, 0xf5, 0xfb, 0x3b, 0xa4, 0x11, 0x00, 0x00, 0x00};

}  // namespace

TEST(Gzip, ReadsAnotherCodersMemberAndRoundTripsItsOwn) {
  EXPECT_EQ(clay::GzipDecompress(kHelloGzip), codec_test::ToBytes("hello, pantrovia\n"));
  for (size_t size : {size_t(0), size_t(1), size_t(65'536), size_t(1'000'003)}) {
    clay::Bytes data = codec_test::SampleBytes(size, uint32_t(size));
    for (int level : {-1, 0, 9}) {
      clay::Bytes packed = clay::GzipCompress(data, level);
      EXPECT_TRUE(clay::LooksLikeGzip(packed));
      EXPECT_EQ(clay::GzipDecompress(packed), data) << size << " at level " << level;
    }
  }
}

TEST(Gzip, ConcatenatedMembersDecodeToTheirConcatenation) {
  clay::Bytes two = kHelloGzip;
  clay::Bytes second = clay::GzipCompress(codec_test::ToBytes("again"));
  // The second member starts right after the first one's trailer, so the decoder must go on
  // reading there and append what it finds.
  two.insert(two.end(), second.begin(), second.end());
  EXPECT_EQ(clay::GzipDecompress(two), codec_test::ToBytes("hello, pantrovia\nagain"));
}

TEST(Gzip, RecognisesOnlyTheSignatureWithContent) {
  // Two signature bytes alone are not enough; a third must follow.
  EXPECT_FALSE(clay::LooksLikeGzip(clay::Bytes{0x1f, 0x8b}));
  EXPECT_TRUE(clay::LooksLikeGzip(clay::Bytes{0x1f, 0x8b, 0x08}));
  EXPECT_FALSE(clay::LooksLikeGzip(codec_test::ToBytes("{\"a\":1}")));
}

TEST(Gzip, RefusesDamagedInput) {
  clay::Bytes data = codec_test::SampleBytes(5000);
  clay::Bytes packed = clay::GzipCompress(data);
  // Every cut short of the full member is detected, the trailer's checksum and length included.
  for (size_t cut = 0; cut < packed.size(); ++cut)
    EXPECT_THROW(clay::GzipDecompress(clay::ByteSpan(packed).first(cut)), clay::CodecError) << cut;

  // Flips one bit in a copy, so each case below has a single fault and packed stays whole for the
  // later checks.
  auto flipped = [&](size_t at) {
    clay::Bytes copy = packed;
    copy[at] ^= 0x20;
    return copy;
  };
  // The last eight bytes are the checksum, then the length, four bytes each: 6 from the end falls
  // in the first, 2 from the end in the second.
  EXPECT_THROW(clay::GzipDecompress(flipped(packed.size() - 6)), clay::CodecError);  // CRC-32
  EXPECT_THROW(clay::GzipDecompress(flipped(packed.size() - 2)), clay::CodecError);  // length
  EXPECT_THROW(clay::GzipDecompress(flipped(2)), clay::CodecError);                  // method
  EXPECT_THROW(clay::GzipDecompress(codec_test::ToBytes("plain text")), clay::CodecError);

  clay::Bytes trailing = packed;
  // More input is fine only when it is another member; a lone zero byte is not.
  trailing.push_back(0);
  EXPECT_THROW(clay::GzipDecompress(trailing), clay::CodecError);
  // The second argument caps the unpacked size and is inclusive: one byte less than the data
  // throws, the exact size passes.
  EXPECT_THROW(clay::GzipDecompress(packed, data.size() - 1), clay::CodecError);
  EXPECT_EQ(clay::GzipDecompress(packed, data.size()), data);
}
