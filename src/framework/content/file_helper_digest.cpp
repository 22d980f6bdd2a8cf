// FileHelper's digests, apart from its other file work: the table readers need only these, so the
// manifest reader builds on its own (the fuzz target does).
#include <fmt/format.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/codec/md5.h"
#include "framework/content/content_log.h"
#include "framework/content/file_helper.h"

namespace Tovaro::Orn {
namespace {

std::string Upper(std::string hex) {
  for (char& c : hex)
    if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
  return hex;
}

}  // namespace

std::string FileHelper::GetMd5(const std::string& filePath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(filePath, ec)) {
    ContentLog(clay::LogLevel::Info, "文件不存在,MD5值无法计算.");
    return {};
  }
  try {
    return Upper(clay::Md5FileHex(filePath));
  } catch (const std::exception& e) {
    ContentLog(clay::LogLevel::Error, fmt::format("{} md5Log:{}", filePath, e.what()));
    return {};
  }
}

std::string FileHelper::ToMd5(std::span<const uint8_t> data) { return Upper(clay::Md5Hex(data)); }

}  // namespace Tovaro::Orn
