#include "framework/core/io/kq_file_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/codec/md5.h"
#include "framework/core/io/path_util.h"

namespace Tovaro::Orn {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMissingSource = "找不到源文件(夹):";

void ReportException(std::string_view what) { clay::Log(clay::LogLevel::Exception, what); }

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

/// Writes beside the target and renames, so a failed write leaves the old file as it was.
void WriteWhole(const std::string& path, const char* data, size_t size) {
  KQFileUtil::CreateParentDirectory(path);
  std::string temp = path + ".writing";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(fmt::format("cannot open '{}' for writing", temp));
    out.write(data, std::streamsize(size));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      throw std::runtime_error(fmt::format("cannot write '{}' (is the disk full?)", path));
    }
  }
  fs::rename(temp, path);
}

}  // namespace

bool KQFileUtil::FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool KQFileUtil::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

void KQFileUtil::CreateParentDirectory(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::exists(parent)) fs::create_directories(parent);
}

bool KQFileUtil::WriteAllText(const std::string& path, std::string_view content) {
  return WriteAllBytes(path, clay::AsBytes(content));
}

bool KQFileUtil::WriteAllBytes(const std::string& path, clay::ByteSpan bytes) {
  if (path.empty()) return false;
  try {
    WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  } catch (const std::exception& e) {
    ReportException(fmt::format("KQFileUtil.WriteAllBytes '{}': {}", path, e.what()));
    return false;
  }
}

clay::Bytes KQFileUtil::ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot open '{}' for reading", path));
  clay::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error(fmt::format("cannot read '{}'", path));
  return bytes;
}

std::string KQFileUtil::ReadAllText(const std::string& path) {
  auto bytes = ReadAllBytes(path);
  std::string text(bytes.begin(), bytes.end());
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

std::string KQFileUtil::LoadTextFile(const std::string& path) {
  if (!FileExists(path)) return {};
  return ReadAllText(path);
}

void KQFileUtil::DeleteFile(const std::string& path) {
  if (FileExists(path)) fs::remove(path);
}

void KQFileUtil::Move(const std::string& src, const std::string& dest) {
  if (src == dest) return;
  if (!FileExists(src) && !DirectoryExists(src)) {
    clay::LogError("{}{}", kMissingSource, src);
    return;
  }
  CreateParentDirectory(dest);
  if (DirectoryExists(src)) {
    if (DirectoryExists(dest)) fs::remove_all(dest);
  } else if (FileExists(dest)) {
    fs::remove(dest);
  }
  fs::rename(src, dest);
}

void KQFileUtil::Copy(const std::string& src, const std::string& dest, bool overwrite) {
  if (src == dest) return;
  if (DirectoryExists(src)) {
    CopyDirectory(src, dest, overwrite, ".meta");
  } else if (FileExists(src)) {
    CopyFile(src, dest, overwrite);
  } else {
    clay::LogError("{}{}", kMissingSource, src);
  }
}

void KQFileUtil::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
  if (src == dest) return;
  if (!FileExists(src)) {
    clay::LogError("!IsFileExists({})", src);
    return;
  }
  CreateParentDirectory(dest);
  if (!overwrite && fs::exists(dest))
    throw std::runtime_error(fmt::format("cannot copy '{}': '{}' already exists", src, dest));
  fs::copy_file(src, dest, fs::copy_options::overwrite_existing);
}

void KQFileUtil::CopyDirectory(const std::string& src, const std::string& dest, const PathFilter& filterFile,
                               const PathFilter& filterDirectory, bool overwrite) {
  if (!DirectoryExists(src)) {
    clay::LogError("{} 文件不存在！", src);
    return;
  }
  if (!fs::exists(dest)) fs::create_directories(dest);
  std::vector<fs::path> files, folders;
  for (auto& entry : fs::directory_iterator(src))
    (entry.is_directory() ? folders : files).push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (auto& file : files)
    if (!filterFile || filterFile(file.string()))
      CopyFile(file.string(), PathUtil::Build(dest, file.filename().string()), overwrite);
  for (auto& folder : folders) {
    std::string full = folder.string();
    if (filterDirectory && !filterDirectory(full)) continue;
    if (full.find(".svn") != std::string::npos) continue;
    std::string target = PathUtil::Build(dest, folder.filename().string());
    CopyDirectory(full, target, filterFile, filterDirectory, overwrite);
    if (fs::is_empty(target)) fs::remove(target);
  }
}

void KQFileUtil::CopyDirectory(const std::string& src, const std::string& dest, bool overwrite,
                               std::string_view excludeExtension) {
  auto keep = [excludeExtension](const std::string& path) { return Extension(path) != excludeExtension; };
  CopyDirectory(src, dest, keep, keep, overwrite);
}

int32_t KQFileUtil::GetFileSize(const std::string& path) {
  if (!FileExists(path)) return 0;
  return int32_t(fs::file_size(path));
}

std::string KQFileUtil::GetMD5Hash(clay::ByteSpan bytes) { return Upper(clay::Md5Hex(bytes)); }

std::string KQFileUtil::GetMD5Hash(std::string_view text) { return GetMD5Hash(clay::AsBytes(text)); }

std::optional<std::string> KQFileUtil::GetMD5HashFromFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return Upper(clay::Md5FileHex(path));
}

std::string KQFileUtil::Extension(std::string_view path) {
  auto slash = path.find_last_of("/\\");
  auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  return std::string(name.substr(dot));
}

}  // namespace Tovaro::Orn
