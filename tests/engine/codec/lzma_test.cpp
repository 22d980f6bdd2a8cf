#include "engine/codec/lzma.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/codec/sample_bytes.h"
#include "engine/codec/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// `printf 'hello, pantrovia\n' | xz --format=lzma -9`: written by another coder, with the size left
// unknown (all ones) and an end marker closing the stream.
const clay::Bytes kHelloUnknownSize = {0x5d, 0x00, 0x00, 0x00, 0x04, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                       0xff, 0xff, 0x00, 0x34, 0x19, 0x49, 0xee, 0x8d, 0xef, 0x8c, 0x6a,
                                       0xdc, 0xbe, 0x04, 0x66, 0x7e, 0x9c, 0xc9, 0xb5, 0x12, 0x84, 0x79,
                                       0x39, 0x00, 0xff, 0xff, 0x65, 0x9c, 0x00, 0x00};

clay::Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, clay::ByteSpan bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class LzmaFiles : public testing::Test {
 protected:
  void SetUp() override {
    _dir = codec_test::ScratchDir();
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }
  fs::path _dir;
};

}  // namespace

TEST(Lzma, ReadsAnotherCodersStreamWithOrWithoutTheSize) {
  EXPECT_EQ(clay::LzmaDecompress(kHelloUnknownSize), codec_test::ToBytes("hello, pantrovia\n"));
  // The same stream with its true size in the header: the end marker after it is still accepted.
  clay::Bytes sized = kHelloUnknownSize;
  for (int i = 0; i < 8; ++i) sized[5 + i] = i == 0 ? 17 : 0;
  EXPECT_EQ(clay::LzmaDecompress(sized), codec_test::ToBytes("hello, pantrovia\n"));
}

TEST(Lzma, WritesTheHeaderAndRoundTrips) {
  for (size_t size : {size_t(0), size_t(1), size_t(70'000), size_t(2'000'001)}) {
    clay::Bytes data = codec_test::SampleBytes(size, uint32_t(size));
    clay::Bytes packed = clay::LzmaCompress(data, 1);
    clay::LzmaHeader header = clay::ParseLzmaHeader(packed);
    EXPECT_EQ(header.properties, 0x5d);  // lc 3, lp 0, pb 2
    EXPECT_EQ(header.size, int64_t(size));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(packed[5 + i], uint8_t(uint64_t(size) >> (8 * i)));
    EXPECT_EQ(clay::LzmaDecompress(packed), data) << size;
  }
}

TEST(Lzma, RefusesDamagedInput) {
  clay::Bytes data = codec_test::SampleBytes(20'000);
  clay::Bytes packed = clay::LzmaCompress(data);
  for (size_t cut = 0; cut < packed.size(); cut += 1 + cut / 8)
    EXPECT_THROW(clay::LzmaDecompress(clay::ByteSpan(packed).first(cut)), clay::CodecError) << cut;

  auto patched = [&](size_t at, uint8_t value) {
    clay::Bytes copy = packed;
    copy[at] = value;
    return copy;
  };
  EXPECT_THROW(clay::LzmaDecompress(patched(0, 225)), clay::CodecError);        // no such properties
  EXPECT_THROW(clay::LzmaDecompress(patched(0, 4 * 9 + 1)), clay::CodecError);  // lc + lp above 4
  EXPECT_THROW(clay::LzmaDecompress(patched(12, 0x80)), clay::CodecError);      // negative size
  EXPECT_THROW(clay::LzmaDecompress(patched(11, 0x7f)), clay::CodecError);      // more than allowed
  // A size one larger than the stream holds: the data runs out before the promise is kept.
  clay::Bytes longer = packed;
  longer[5] = uint8_t(data.size() + 1);
  longer[6] = uint8_t((data.size() + 1) >> 8);
  EXPECT_THROW(clay::LzmaDecompress(longer), clay::CodecError);
  EXPECT_THROW(clay::LzmaDecompress(packed, data.size() - 1), clay::CodecError);
  // Without a size the end marker is required.
  EXPECT_THROW(clay::LzmaDecompress(clay::ByteSpan(kHelloUnknownSize).first(kHelloUnknownSize.size() - 6)),
               clay::CodecError);
}

TEST_F(LzmaFiles, StreamsFileToFileAndRenamesOnlyWhenComplete) {
  clay::Bytes data = codec_test::SampleBytes(3'000'000, 9);
  WriteFile(_dir / "bundle", data);
  clay::LzmaCompressFile(_dir / "bundle", _dir / "bundle.7z", 0);
  EXPECT_EQ(ReadFile(_dir / "bundle.7z"), clay::LzmaCompress(data, 0));
  clay::LzmaDecompressFile(_dir / "bundle.7z", _dir / "unpacked");
  EXPECT_EQ(ReadFile(_dir / "unpacked"), data);

  // A cut download: the old output stays as it was and no partial file is left behind.
  clay::Bytes packed = ReadFile(_dir / "bundle.7z");
  WriteFile(_dir / "cut.7z", clay::ByteSpan(packed).first(packed.size() / 2));
  WriteFile(_dir / "unpacked", codec_test::ToBytes("previous"));
  EXPECT_THROW(clay::LzmaDecompressFile(_dir / "cut.7z", _dir / "unpacked"), clay::CodecError);
  EXPECT_EQ(ReadFile(_dir / "unpacked"), codec_test::ToBytes("previous"));
  EXPECT_THROW(clay::LzmaDecompressFile(_dir / "missing.7z", _dir / "other"), clay::CodecError);
  EXPECT_FALSE(fs::exists(_dir / "other"));
  for (auto& entry : fs::directory_iterator(_dir))
    EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
}
