// Feeds arbitrary bytes to the LZMA and gzip decoders: they must answer with bytes or a CodecError. The
// first byte picks the decoder, so the fuzzer can learn each format's structure on its own.
#include "engine/codec/gzip.h"
#include "engine/codec/lzma.h"

namespace {
constexpr size_t kMaxOutput = size_t(4) << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  clay::ByteSpan input(data + 1, size - 1);
  try {
    if (data[0] & 1)
      clay::GzipDecompress(input, kMaxOutput);
    else
      clay::LzmaDecompress(input, kMaxOutput);
  } catch (const clay::CodecError&) {
  }
  return 0;
}
