#pragma once
// A pixel's four 8-bit channels as four float lanes of one register, and back: the passes that work on a
// picture in memory (the edge smoothing, the interface's blur) read and write their pixels through these.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace clay::render {

/// Four floats in one register: a pixel's channels, or one value of four pixels.
using PixelLanes = float __attribute__((vector_size(16)));

#if defined(__SSE2__)
/// The four bytes at `p` as 0..255; SSE2 widens them in three steps, which the compiler otherwise does a
/// channel at a time.
inline PixelLanes LoadPixel(const uint8_t* p) {
  int32_t word;
  std::memcpy(&word, p, 4);
  __m128i zero = _mm_setzero_si128();
  __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
  return PixelLanes(_mm_cvtepi32_ps(wide));
}
/// The lanes rounded to the nearest byte (+0.5, then truncated) at `p`; values outside 0..255 saturate.
inline void StorePixel(uint8_t* p, PixelLanes t) {
  __m128i whole = _mm_cvttps_epi32(__m128(t + 0.5f));
  int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(whole, whole), whole));
  std::memcpy(p, &word, 4);
}
#else
inline PixelLanes LoadPixel(const uint8_t* p) {
  using Bytes = uint8_t __attribute__((vector_size(4)));
  Bytes b;
  std::memcpy(&b, p, 4);
  return __builtin_convertvector(b, PixelLanes);
}
/// The lanes rounded to the nearest byte (+0.5, then truncated) at `p`; they must lie within 0..255.
inline void StorePixel(uint8_t* p, PixelLanes t) {
  using Bytes = uint8_t __attribute__((vector_size(4)));
  using Ints = int32_t __attribute__((vector_size(16)));
  Bytes b = __builtin_convertvector(__builtin_convertvector(t + 0.5f, Ints), Bytes);
  std::memcpy(p, &b, 4);
}
#endif

}  // namespace clay::render
