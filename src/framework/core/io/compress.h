#pragma once
// The compressed files bundle downloads arrive as: despite the ".7z" name, one raw LZMA stream behind a
// 13-byte header (coder properties, then the decoded size as a little-endian int64).
#include <optional>
#include <string>
#include <string_view>

namespace Tovaro::Orn {

struct Compress {
  static constexpr std::string_view EXTENSION = ".7z";

  /// The name holds ".7z" anywhere.
  static bool IsCompressFile(std::string_view fileName);
  static std::string GetCompressFileName(std::string_view fileName);
  /// The name with every ".7z" removed.
  static std::string GetDefaultFileName(std::string_view compressFileName);
  /// Null `outFile` means GetCompressFileName(inFile). False, with the reason logged, on any failure; the
  /// output appears whole or not at all.
  static bool CompressFile(const std::string& inFile, std::optional<std::string> outFile = std::nullopt);
  /// Null `outFile` means GetDefaultFileName(inFile).
  static bool DecompressFile(const std::string& inFile, std::optional<std::string> outFile = std::nullopt);
};

}  // namespace Tovaro::Orn
