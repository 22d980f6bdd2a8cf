/*
 * Names, packs and unpacks LZMA files. Both file operations check the input, choose an output
 * name, create its folder and run the codec, turning exceptions into a logged error and false.
 */
#include "framework/core/io/compress.h"

#include "engine/base/log.h"
#include "engine/codec/lzma.h"
#include "framework/core/io/kq_file_util.h"

namespace Tovaro::Orn {

bool Compress::IsCompressFile(std::string_view fileName) {
  return fileName.find(EXTENSION) != std::string_view::npos;
}

std::string Compress::GetCompressFileName(std::string_view fileName) { return std::string(fileName) + ".7z"; }

std::string Compress::GetDefaultFileName(std::string_view compressFileName) {
  std::string out(compressFileName);
  // Each search starts again from the front, so an extension formed by a removal goes too:
  // "a..7z7z" becomes "a.7z" and then "a".
  for (size_t at; (at = out.find(EXTENSION)) != std::string::npos;) out.erase(at, EXTENSION.size());
  return out;
}

bool Compress::CompressFile(const std::string& inFile, std::optional<std::string> outFile) {
  // A missing input returns false without a log line; only exceptions are logged.
  if (!KQFileUtil::FileExists(inFile)) return false;
  try {
    std::string out = outFile.value_or(GetCompressFileName(inFile));
    KQFileUtil::CreateParentDirectory(out);
    clay::LzmaCompressFile(inFile, out);
    return true;
  } catch (const std::exception& e) {
    clay::LogError("{}", e.what());
    return false;
  }
}

bool Compress::DecompressFile(const std::string& inFile, std::optional<std::string> outFile) {
  if (!KQFileUtil::FileExists(inFile)) return false;
  try {
    std::string out = outFile.value_or(GetDefaultFileName(inFile));
    KQFileUtil::CreateParentDirectory(out);
    clay::LzmaDecompressFile(inFile, out);
    return true;
  } catch (const std::exception& e) {
    clay::LogError("{}", e.what());
    return false;
  }
}

}  // namespace Tovaro::Orn
