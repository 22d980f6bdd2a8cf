/*
 * Folds input byte by byte into one 64-bit state and applies the final mix to a copy when read, so
 * a Hasher can be read and then fed further.
 */
#include "base/hash.h"

#include <fmt/format.h>

namespace bake {

namespace {

constexpr uint64_t kPrime = 0x100000001b3ull;

}  // namespace

Hasher& Hasher::Add(std::string_view bytes) {
  // The length first, so "ab" + "c" and "a" + "bc" differ.
  Add(uint64_t(bytes.size()));
  for (unsigned char c : bytes) _state = (_state ^ c) * kPrime;
  return *this;
}

Hasher& Hasher::Add(uint64_t value) {
  // Shifting takes the lowest byte first, so the result does not depend on the machine's byte
  // order.
  for (int i = 0; i < 8; ++i) _state = (_state ^ ((value >> (8 * i)) & 0xff)) * kPrime;
  return *this;
}

uint64_t Hasher::Value() const {
  uint64_t h = _state;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

std::string Hasher::Hex() const { return HexOf(Value()); }

uint64_t HashBytes(std::string_view bytes) { return Hasher().Add(bytes).Value(); }

std::string HexOf(uint64_t value) { return fmt::format("{:016x}", value); }

}  // namespace bake
