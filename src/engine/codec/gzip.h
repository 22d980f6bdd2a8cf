#pragma once
// gzip members (RFC 1952) in memory: the bake compresses tables with it and the manifest readers accept
// either plain or compressed bytes.
#include "engine/codec/codec_error.h"

namespace clay {

/// True for more than two bytes that start with the gzip signature 1f 8b.
bool LooksLikeGzip(ByteSpan bytes);

/// level is zlib's 0 (store) to 9 (smallest); -1 is zlib's default.
Bytes GzipCompress(ByteSpan bytes, int level = -1);

/// Decodes one or more concatenated members. Throws CodecError on a bad header, damaged data, a wrong
/// checksum or length, input that ends early, or output beyond maxSize.
Bytes GzipDecompress(ByteSpan bytes, size_t maxSize = kDefaultMaxDecodedSize);

}  // namespace clay
