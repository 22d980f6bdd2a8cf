#pragma once
// The .NET Remoting Binary Format (MS-NRBF) for object graphs of plain values, arrays, List<T> and
// Dictionary<K, V>: what the platform's binary serializer writes for such graphs, and read back from it.
//
// The reader constructs nothing but NrbfValue: a stream that names any other class (unless records are
// admitted, as NrbfObject), a remoting message,
// a multi-dimensional or nested array, a cycle or a dangling reference is refused with CodecError. It
// checks every length and count against the bytes that remain, nests at most kNrbfMaxDepth levels and
// never reads past its input.
#include "engine/codec/codec_error.h"
#include "engine/codec/nrbf_value.h"

namespace clay {

inline constexpr int kNrbfMaxDepth = 64;

struct NrbfReadOptions {
  /// Admit instances of classes outside the core library as NrbfObject. Off, they are refused like any
  /// other class, so data that should hold only plain values cannot carry records.
  bool records = false;
};

/// Reads one stream (header to end record); bytes after the end record are ignored, as the platform does.
NrbfValue NrbfRead(ByteSpan bytes, NrbfReadOptions options = {});

/// Writes the graph under `root` (a dictionary, list, array, text or plain value) as the platform's
/// serializer would lay it out. Throws CodecError when a container holds a value its type does not allow.
Bytes NrbfWrite(const NrbfValue& root);

}  // namespace clay
