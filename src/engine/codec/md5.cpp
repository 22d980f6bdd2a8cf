/*
 * Computes MD5 digests with OpenSSL, in pieces through Md5 or in one call for a buffer or a file.
 * The one-call helpers feed an Md5 and turn the result of Finish into hex. After Finish, both
 * Update and Finish throw.
 */
#include "engine/codec/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace clay {

struct Md5::Context {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool finished = false;
  ~Context() { EVP_MD_CTX_free(ctx); }
};

Md5::Md5() : _context(std::make_unique<Context>()) {
  // If this throws, _context is already built and its destructor frees the OpenSSL context.
  if (!_context->ctx || EVP_DigestInit_ex(_context->ctx, EVP_md5(), nullptr) != 1)
    throw CodecError("MD5: OpenSSL could not start a digest (is the default provider available?)");
}

// Defined here because unique_ptr can delete Context only where the type is complete.
Md5::~Md5() = default;

void Md5::Update(ByteSpan bytes) {
  if (_context->finished) throw CodecError("MD5: Update after Finish; start a new digest");
  if (!bytes.empty() && EVP_DigestUpdate(_context->ctx, bytes.data(), bytes.size()) != 1)
    throw CodecError("MD5: OpenSSL refused the data");
}

Md5Digest Md5::Finish() {
  if (_context->finished) throw CodecError("MD5: Finish called twice; start a new digest");
  // Set before OpenSSL is called, so a failed Finish also ends the digest.
  _context->finished = true;
  Md5Digest digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(_context->ctx, digest.data(), &size) != 1 || size != digest.size())
    throw CodecError("MD5: OpenSSL could not finish the digest");
  return digest;
}

std::string HexLower(ByteSpan bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string Md5Hex(ByteSpan bytes) {
  Md5 md5;
  md5.Update(bytes);
  return HexLower(md5.Finish());
}

std::string Md5FileHex(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CodecError(fmt::format("MD5: cannot open {}: {}", path.string(), std::strerror(errno)));
  Md5 md5;
  std::array<char, 64 * 1024> block;
  while (in) {
    in.read(block.data(), block.size());
    // The last read usually comes up short and fails the stream, yet gcount still tells how many
    // bytes to hash.
    md5.Update({reinterpret_cast<const uint8_t*>(block.data()), size_t(in.gcount())});
  }
  if (in.bad()) throw CodecError(fmt::format("MD5: reading {} failed part-way", path.string()));
  return HexLower(md5.Finish());
}

}  // namespace clay
