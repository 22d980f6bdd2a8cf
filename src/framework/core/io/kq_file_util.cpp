/*
 * Reads, writes, lists, copies, moves, deletes and hashes files on top of std::filesystem. Writes
 * go through a temporary file; folder copies funnel into one filtered, recursive CopyDirectory,
 * and listings go through List and Names. RecursiveMove and RecursiveCopy share a separate walk
 * that merges into an existing folder. Errors are handled in different ways: the Write methods log
 * and return false, a missing source is often logged or answered with an empty result, and most
 * other failures leave as exceptions, so callers must know which kind they use.
 */
#include "framework/core/io/kq_file_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/app_folders.h"
#include "engine/base/log.h"
#include "engine/codec/md5.h"
#include "framework/core/config/orn_cfg_loaders.h"
#include "framework/core/io/path_util.h"

namespace Tovaro::Orn {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMissingSource = "找不到源文件(夹):";

void ReportException(std::string_view what) { clay::Log(clay::LogLevel::Exception, what); }

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char above 127 can have.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

/// Writes beside the target and renames, so a failed write leaves the old file as it was.
void WriteWhole(const std::string& path, const char* data, size_t size) {
  KQFileUtil::CreateParentDirectory(path);
  // The temporary file lies in the target's own folder, so the rename needs no copy between
  // volumes. Two writers of the same path would share this name, so writes to one path must not
  // overlap.
  std::string temp = path + ".writing";
  {
    // The inner scope closes the stream before the rename, which on Windows can fail while the
    // file is open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(fmt::format("cannot open '{}' for writing", temp));
    out.write(data, std::streamsize(size));
    // Flushing pushes buffered bytes out now, so a full disk shows in the stream state checked
    // next and not in the destructor, where it would go unnoticed.
    out.flush();
    if (!out) {
      // Closed first so that the partial file can be removed; the error code keeps a failed
      // removal from hiding the write error thrown below.
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      throw std::runtime_error(fmt::format("cannot write '{}' (is the disk full?)", path));
    }
  }
  fs::rename(temp, path);
}

}  // namespace

// The error_code overload turns a failed query into false instead of an exception. A folder also
// gives false, so callers that accept both kinds ask DirectoryExists as well.
bool KQFileUtil::FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool KQFileUtil::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// A bare name such as "a.txt" has an empty parent and needs no folder. Throws when the folder
// cannot be created.
void KQFileUtil::CreateParentDirectory(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::exists(parent)) fs::create_directories(parent);
}

bool KQFileUtil::WriteAllText(const std::string& path, std::string_view content) {
  return WriteAllBytes(path, clay::AsBytes(content));
}

bool KQFileUtil::WriteAllBytes(const std::string& path, clay::ByteSpan bytes) {
  // An empty path is refused without a log line; later failures are logged and become false.
  if (path.empty()) return false;
  try {
    WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  } catch (const std::exception& e) {
    ReportException(fmt::format("KQFileUtil.WriteAllBytes '{}': {}", path, e.what()));
    return false;
  }
}

// Throws when the file cannot be opened or read, so an empty result means an empty file.
clay::Bytes KQFileUtil::ReadAllBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot open '{}' for reading", path));
  clay::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file is normal here, so only bad(), a real read error, counts as
  // failure.
  if (in.bad()) throw std::runtime_error(fmt::format("cannot read '{}'", path));
  return bytes;
}

std::string KQFileUtil::ReadAllText(const std::string& path) {
  auto bytes = ReadAllBytes(path);
  std::string text(bytes.begin(), bytes.end());
  // Drops the three-byte UTF-8 byte order mark, which would otherwise become part of the first
  // word or key of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

std::string KQFileUtil::LoadTextFile(const std::string& path) {
  // A missing file reads as empty text, the same as an empty file; a file that exists but cannot
  // be read still throws.
  if (!FileExists(path)) return {};
  return ReadAllText(path);
}

void KQFileUtil::DeleteFile(const std::string& path) {
  if (FileExists(path)) fs::remove(path);
}

void KQFileUtil::Move(const std::string& src, const std::string& dest) {
  // Without this return, the removal of the destination below would delete the source itself.
  if (src == dest) return;
  if (!FileExists(src) && !DirectoryExists(src)) {
    clay::LogError("{}{}", kMissingSource, src);
    return;
  }
  CreateParentDirectory(dest);
  if (DirectoryExists(src)) {
    // An existing destination folder is replaced, not merged, since a rename onto a folder with
    // content fails. RecursiveMove is the merging form.
    if (DirectoryExists(dest)) fs::remove_all(dest);
  } else if (FileExists(dest)) {
    fs::remove(dest);
  }
  fs::rename(src, dest);
}

void KQFileUtil::Copy(const std::string& src, const std::string& dest, bool overwrite) {
  if (src == dest) return;
  if (DirectoryExists(src)) {
    // The ".meta" exclusion holds for folder copies only; a single ".meta" file named as the
    // source is copied.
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
  // An existing destination that may not be replaced ends here with an exception, so the copy
  // below can use overwrite_existing in each remaining case.
  if (!overwrite && fs::exists(dest))
    throw std::runtime_error(fmt::format("cannot copy '{}': '{}' already exists", src, dest));
  fs::copy_file(src, dest, fs::copy_options::overwrite_existing);
}

// The other CopyDirectory overloads build filters and end up here. A filter gets the full source
// path and returns true to keep the entry; a null filter keeps everything. With overwrite false,
// the first file already present throws and leaves the copy partly done.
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
  // directory_iterator gives entries in no set order, so sorting makes the copy order repeatable.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (auto& file : files)
    if (!filterFile || filterFile(file.string()))
      CopyFile(file.string(), PathUtil::Build(dest, file.filename().string()), overwrite);
  for (auto& folder : folders) {
    std::string full = folder.string();
    if (filterDirectory && !filterDirectory(full)) continue;
    // The text is looked for anywhere in the full path, so a folder named "old.svn1" is skipped as
    // well.
    if (full.find(".svn") != std::string::npos) continue;
    std::string target = PathUtil::Build(dest, folder.filename().string());
    CopyDirectory(full, target, filterFile, filterDirectory, overwrite);
    // Removes a subfolder that received nothing, whether its source was empty or the filters
    // rejected its content. The top destination stays even when empty.
    if (fs::is_empty(target)) fs::remove(target);
  }
}

void KQFileUtil::CopyDirectory(const std::string& src, const std::string& dest, bool overwrite,
                               std::string_view excludeExtension) {
  // One filter serves files and folders, so a folder whose name ends in the excluded extension is
  // skipped with all its content. The captured view is used only while this call runs.
  auto keep = [excludeExtension](const std::string& path) { return Extension(path) != excludeExtension; };
  CopyDirectory(src, dest, keep, keep, overwrite);
}

namespace {

// The closure owns a copy of the list, so the filter can outlive the argument. Entries need their
// dot and exact case: with {".png"}, keepWhenIn true keeps only "a.png" out of "a.png" and
// "b.txt", and false keeps only "b.txt".
KQFileUtil::PathFilter ExtensionIn(const std::vector<std::string>& extensions, bool keepWhenIn) {
  return [extensions, keepWhenIn](const std::string& path) {
    bool in =
        std::find(extensions.begin(), extensions.end(), KQFileUtil::Extension(path)) != extensions.end();
    return in == keepWhenIn;
  };
}

/// The entries directly in the folder, sorted by name so listings repeat; null when it is missing.
std::optional<std::vector<fs::path>> List(const std::string& path, bool directories,
                                          const KQFileUtil::PathFilter& filter) {
  if (!KQFileUtil::DirectoryExists(path)) return std::nullopt;
  std::vector<fs::path> out;
  for (auto& entry : fs::directory_iterator(path))
    if (entry.is_directory() == directories && (!filter || filter(entry.path().string())))
      out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Hands a missing folder on as null, so callers can tell it from an existing folder with no
// matches, which gives an empty list.
template <typename F>
std::optional<std::vector<std::string>> Names(std::optional<std::vector<fs::path>> paths, F name) {
  if (!paths) return std::nullopt;
  std::vector<std::string> out;
  for (auto& p : *paths) out.push_back(name(p));
  return out;
}

/// Mode 0 moves, mode 1 copies.
void RecursiveFileAction(const std::string& from, const std::string& to, int mode, bool overwrite) {
  if (!KQFileUtil::DirectoryExists(from)) return;
  auto files = List(from, false, nullptr).value_or(std::vector<fs::path>{});
  auto folders = List(from, true, nullptr).value_or(std::vector<fs::path>{});
  for (auto& file : files) {
    // The target folder is created only once there is a file for it, so empty source folders are
    // not reproduced.
    if (!fs::exists(to)) fs::create_directories(to);
    std::string target = PathUtil::Build(to, file.filename().string());
    auto act = [&] {
      if (mode == 0)
        fs::rename(file, target);
      else
        fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    };
    if (!KQFileUtil::FileExists(target)) {
      act();
    } else if (overwrite) {
      // A failed replacement is logged and the walk goes on with the next file, while a failure on
      // a new target ends the walk with an exception.
      try {
        fs::remove(target);
        act();
      } catch (const std::exception& e) {
        ReportException(fmt::format("KQFileUtil: cannot replace '{}': {}", target, e.what()));
      }
    }
  }
  for (auto& folder : folders)
    RecursiveFileAction(folder.string(), PathUtil::Build(to, folder.filename().string()), mode, overwrite);
}

}  // namespace

void KQFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                               const std::vector<std::string>& includeFileExtensions) {
  // The null folder filter lets the walk enter subfolders whatever their extension; those without
  // a matching file are removed again after their copy.
  CopyDirectory(src, dest, ExtensionIn(includeFileExtensions, true), nullptr, true);
}

void KQFileUtil::CopyDirectory(const std::string& src, const std::string& dest,
                               const std::vector<std::string>& excludeFileExtensions,
                               const std::vector<std::string>& excludeDirectoryExtensions, bool overwrite) {
  CopyDirectory(src, dest, ExtensionIn(excludeFileExtensions, false),
                ExtensionIn(excludeDirectoryExtensions, false), overwrite);
}

std::optional<std::vector<std::string>> KQFileUtil::GetFiles(const std::string& path,
                                                             const PathFilter& filter) {
  return Names(List(path, false, filter), [](const fs::path& p) { return p.string(); });
}

std::optional<std::vector<std::string>> KQFileUtil::GetFiles(
    const std::string& path, const std::vector<std::string>& includeExtensions) {
  return GetFiles(path, ExtensionIn(includeExtensions, true));
}

std::optional<std::vector<std::string>> KQFileUtil::GetFilesName(const std::string& path,
                                                                 const PathFilter& filter) {
  return Names(List(path, false, filter), [](const fs::path& p) { return p.filename().string(); });
}

std::optional<std::vector<std::string>> KQFileUtil::GetFilesNameWithoutExtension(const std::string& path,
                                                                                 const PathFilter& filter) {
  return Names(List(path, false, filter), [](const fs::path& p) {
    std::string name = p.filename().string();
    // Cuts just the last extension: "a.tar.gz" gives "a.tar", and "readme" stays whole.
    return name.substr(0, name.size() - Extension(name).size());
  });
}

std::optional<std::vector<std::string>> KQFileUtil::GetDirectories(const std::string& path,
                                                                   const PathFilter& filter) {
  return Names(List(path, true, filter), [](const fs::path& p) { return p.string(); });
}

std::optional<std::vector<std::string>> KQFileUtil::GetDirectoriesName(const std::string& path,
                                                                       const PathFilter& filter) {
  return Names(List(path, true, filter), [](const fs::path& p) { return p.filename().string(); });
}

void KQFileUtil::DeleteDirectory(const std::string& path, bool recursive) {
  if (!DirectoryExists(path)) return;
  if (recursive)
    fs::remove_all(path);
  else
    fs::remove(path);  // throws for a folder that is not empty
}

void KQFileUtil::CreateOrCleanDirectory(const std::string& directoryName) {
  if (!DirectoryExists(directoryName)) {
    fs::create_directories(directoryName);
    return;
  }
  // Only the content is removed; the folder itself stays.
  for (auto& entry : fs::directory_iterator(directoryName)) fs::remove_all(entry.path());
}

bool KQFileUtil::DeleteFileOrDirectory(const std::string& path) {
  if (DirectoryExists(path)) {
    fs::remove_all(path);
    return true;
  }
  if (FileExists(path)) {
    fs::remove(path);
    return true;
  }
  return false;
}

// A folder is merged into the target file by file, whereas a single file goes to Move, which
// replaces an existing target.
void KQFileUtil::RecursiveMove(const std::string& from, const std::string& to, bool overwrite) {
  if (DirectoryExists(from))
    RecursiveFileAction(from, to, 0, overwrite);
  else if (FileExists(from))
    Move(from, to);
}

// Unlike Copy, the folder branch applies no filters, so ".meta" files and ".svn" folders are
// copied too. Existing targets are kept silently without overwrite, but a single file then throws
// through CopyFile.
void KQFileUtil::RecursiveCopy(const std::string& from, const std::string& to, bool overwrite) {
  if (DirectoryExists(from))
    RecursiveFileAction(from, to, 1, overwrite);
  else if (FileExists(from))
    Copy(from, to, overwrite);
}

std::string KQFileUtil::GetFullPathWithoutExtension(const std::string& path) {
  fs::path p(path);
  // Only the file name is shortened, so dots in folder names survive: "v1.2/a.txt" gives "v1.2/a".
  std::string name = p.filename().string();
  return p.parent_path().string() + "/" + name.substr(0, name.size() - Extension(name).size());
}

std::string KQFileUtil::StreamingAssetsParsePath(const std::string& path, bool* isAndroidStreamingAssets) {
  std::string url = path;
  // Slashes are unified first, because the markers searched for below are written with "/".
  std::replace(url.begin(), url.end(), '\\', '/');
  if (url.find("://") == std::string::npos) url = "file://" + url;
  // Brings the form without a slash to the one tested next; the replacement no longer holds
  // "!assets/", so the loop ends.
  for (size_t at; (at = url.find("!assets/")) != std::string::npos;) url.replace(at, 8, "!/assets/");
  *isAndroidStreamingAssets = false;
  if (auto at = url.find("!/assets/"); at != std::string::npos) {
    // The marker "!/assets/" is 9 characters long, so the rest begins just after it.
    url = url.substr(at + 9);
    *isAndroidStreamingAssets = true;
  }
  for (size_t at; (at = url.find("file://")) != std::string::npos;) url.erase(at, 7);
  return url;
}

std::optional<clay::Bytes> KQFileUtil::ReadFromStreamingAssets(const std::string& path) {
  bool inPackage = false;
  std::string full =
      StreamingAssetsParsePath(PathUtil::Build(clay::AppFolders::StreamingAssetsPath(), path), &inPackage);
  // Content inside the package is not a file of its own on disk, so the file checks below cannot
  // find it and the loader reads it instead.
  if (inPackage) return AndroidStreamingAssetSyncLoader::LoadFile(full);
  if (!FileExists(full)) return std::nullopt;
  return ReadAllBytes(full);
}

// Gives 0 for a missing file as well as for an empty one. The 32-bit result can express sizes up
// to 2147483647 bytes.
int32_t KQFileUtil::GetFileSize(const std::string& path) {
  if (!FileExists(path)) return 0;
  return int32_t(fs::file_size(path));
}

// Upper is applied here and in GetMD5HashFromFile, so hashes of memory and of files can be
// compared as plain strings.
std::string KQFileUtil::GetMD5Hash(clay::ByteSpan bytes) { return Upper(clay::Md5Hex(bytes)); }

std::string KQFileUtil::GetMD5Hash(std::string_view text) { return GetMD5Hash(clay::AsBytes(text)); }

std::optional<std::string> KQFileUtil::GetMD5HashFromFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  return Upper(clay::Md5FileHex(path));
}

// Returns the last extension with its dot: "a.tar.gz" gives ".gz". The dot is sought only after
// the last slash of either kind, so "v1.2/readme" gives nothing, as does a trailing dot in "a.".
// Unlike std::filesystem, a name that is all extension counts: ".meta" gives ".meta", which the
// copy filters then match.
std::string KQFileUtil::Extension(std::string_view path) {
  auto slash = path.find_last_of("/\\");
  auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  return std::string(name.substr(dot));
}

}  // namespace Tovaro::Orn
