#pragma once
// What every codec throws on damaged or unsupported input. The message names the format, what was wrong
// and, where there is one, what to do about it; callers that must not fail catch it and keep their data.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace clay {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// The output of one in-memory decode may not exceed this unless the caller allows more: a few bytes of
/// input can claim gigabytes of output.
inline constexpr size_t kDefaultMaxDecodedSize = size_t(1) << 30;

class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace clay
