#pragma once
// A 64-bit content hash for the bake cache (FNV-1a with a final mix). Not for security: it only
// has to notice that a file changed.
#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

class Hasher {
 public:
  Hasher& Add(std::string_view bytes);
  Hasher& Add(uint64_t value);
  uint64_t Value() const;
  std::string Hex() const;

 private:
  uint64_t _state = 0xcbf29ce484222325ull;
};

uint64_t HashBytes(std::string_view bytes);
std::string HexOf(uint64_t value);

}  // namespace bake
