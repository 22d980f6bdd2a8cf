/*
 * Converts between bytes and Base64 text, using a decode table built at compile time. Encoding
 * turns three bytes into four characters and pads the last group; decoding gathers six-bit values
 * in an accumulator and writes three bytes whenever four have arrived. Nothing is kept between
 * calls.
 */
#include "engine/codec/base64.h"

#include <fmt/format.h>

#include <array>

namespace clay {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kSkip = -2;
constexpr int8_t kBad = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& t : table) t = kBad;
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = int8_t(i);
  for (char c : {' ', '\t', '\r', '\n', '\f', '\v'}) table[static_cast<uint8_t>(c)] = kSkip;
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(ByteSpan bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    for (int shift : {18, 12, 6, 0}) out += kAlphabet[(v >> shift) & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits. The single byte 0x4D gives v = 0x4D0000, sextets 19 and
    // 16, and so "TQ==".
    uint32_t v = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

Bytes Base64Decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int held = 0;     // sextets gathered towards the current group of four
  int padding = 0;  // '=' seen; only more padding and white space may follow
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<uint8_t>(text[i]);
    int8_t v = kDecode[c];
    if (v == kSkip) continue;
    // The table gives '=' the value kBad, so this test has to come before the one for kBad.
    if (c == '=') {
      // Padding completes a group of two or three sextets, and at most two may stand.
      if ((held < 2 && padding == 0) || ++padding > 2 || (padding == 2 && held != 2))
        throw CodecError(fmt::format("Base64: misplaced padding at offset {}; the text is damaged", i));
      continue;
    }
    if (v == kBad)
      throw CodecError(fmt::format("Base64: character 0x{:02x} at offset {} is not in the alphabet", c, i));
    if (padding > 0)
      throw CodecError(fmt::format("Base64: data after padding at offset {}; the text is damaged", i));
    acc = acc << 6 | uint32_t(v);
    if (++held == 4) {
      out.push_back(uint8_t(acc >> 16));
      out.push_back(uint8_t(acc >> 8));
      out.push_back(uint8_t(acc));
      acc = 0;
      held = 0;
    }
  }
  if (held == 1) throw CodecError("Base64: the text ends inside a byte; it was cut short");
  // Two or three leftover characters without any '=' are accepted; once padding starts it must be
  // complete.
  if (padding == 1 && held != 3) throw CodecError("Base64: a single '=' must follow three characters");
  // Two sextets carry 12 bits, of which the low four are dropped: "TQ" gives 19 << 6 | 16 = 1232,
  // and 1232 >> 4 = 0x4D.
  if (held == 2) out.push_back(uint8_t(acc >> 4));
  if (held == 3) {
    out.push_back(uint8_t(acc >> 10));
    out.push_back(uint8_t(acc >> 2));
  }
  return out;
}

}  // namespace clay
