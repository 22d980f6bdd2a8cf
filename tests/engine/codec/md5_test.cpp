/*
 * Checks MD5 against the published digests, then that hashing in pieces, as a whole and from a
 * file gives the same result.
 */
#include "engine/codec/md5.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/codec/sample_bytes.h"
#include "engine/codec/scratch_dir.h"

TEST(Md5, MatchesTheReferenceDigests) {
  // RFC 1321, appendix A.5.
  for (auto [text, hex] :
       {std::pair<std::string_view, std::string_view>{"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}})
    EXPECT_EQ(clay::Md5Hex(clay::AsBytes(text)), hex) << text;
}

TEST(Md5, PiecesFilesAndWholesAgree) {
  clay::Bytes data = codec_test::SampleBytes(300'000);
  clay::Md5 pieces;
  // 7777 is not a multiple of MD5's 64-byte block, so blocks are split between updates; the last
  // piece is the shorter rest.
  for (size_t at = 0; at < data.size(); at += 7777)
    pieces.Update(clay::ByteSpan(data).subspan(at, std::min<size_t>(7777, data.size() - at)));
  std::string whole = clay::Md5Hex(data);
  EXPECT_EQ(clay::HexLower(pieces.Finish()), whole);
  // Finish closes the hash, so a second call throws rather than returning another digest.
  EXPECT_THROW(pieces.Finish(), clay::CodecError);

  auto path = codec_test::ScratchDir().string() + ".bin";
  // The unnamed stream closes at the end of this statement, so the bytes are on file before they
  // are hashed.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
  EXPECT_EQ(clay::Md5FileHex(path), whole);
  std::filesystem::remove(path);
  EXPECT_THROW(clay::Md5FileHex(path), clay::CodecError);
}
