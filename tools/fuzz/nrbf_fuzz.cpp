// Feeds arbitrary bytes to the MS-NRBF reader: it must answer with a value or a CodecError, never crash,
// read out of bounds or allocate without bound. A value read must also write and read back unchanged.
#include <cstdlib>

#include "engine/codec/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  clay::NrbfValue value;
  try {
    value = clay::NrbfRead({data, size});
  } catch (const clay::CodecError&) {
    return 0;
  }
  try {
    if (!(clay::NrbfRead(clay::NrbfWrite(value)) == value)) std::abort();
  } catch (const clay::CodecError&) {
    // A graph the reader accepts may still hold what the writer refuses (a null root, for one).
  }
  return 0;
}
