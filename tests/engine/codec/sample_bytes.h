#pragma once
// Deterministic test data: runs of words with noise, so coders see both repeats and entropy.
#include <cstdint>
#include <string_view>

#include "engine/codec/codec_error.h"

namespace codec_test {

inline clay::Bytes SampleBytes(size_t size, uint32_t seed = 1) {
  static constexpr std::string_view kWords[] = {"tomato ", "patty ", "plate ", "soup ", "\x01\x02", "\xff"};
  clay::Bytes out;
  out.reserve(size);
  uint32_t state = seed * 2654435761u + 1;
  while (out.size() < size) {
    state = state * 1664525u + 1013904223u;
    if ((state >> 28) < 3) {
      out.push_back(uint8_t(state >> 16));
    } else {
      for (char c : kWords[(state >> 8) % std::size(kWords)]) out.push_back(uint8_t(c));
    }
  }
  out.resize(size);
  return out;
}

inline clay::Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace codec_test
