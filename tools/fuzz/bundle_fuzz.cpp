// Bundle files come from downloads and the disk: any bytes must give a bundle or a clear error, and every
// entry a bundle accepts must read within its bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/assets/bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    auto bundle = clay::Bundle::FromBytes("fuzz", std::vector<uint8_t>(data, data + size));
    size_t total = 0;
    for (const auto& path : bundle->Paths()) {
      auto bytes = bundle->Read(path);
      if (!bytes.empty()) total += bytes[0] + bytes[bytes.size() - 1];
      if (!bundle->Contains(path)) __builtin_trap();
    }
    (void)total;
  } catch (const std::runtime_error&) {
  }
  return 0;
}
