/*
 * Does the content layer's file work on top of std::filesystem and file streams, without any state
 * kept between calls. Copies out of the package read the whole source into memory and, like
 * WriteTextToFile, end in WriteBytesToFile, which creates the folders and throws when writing
 * fails. Failures are reported in different ways: some functions throw, some return false and some
 * log, so a caller has to know which kind it uses. The folder copy calls itself for each
 * sub-folder and gathers the results into one bool.
 */
#include "framework/content/file_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"
#include "framework/content/package_file_request.h"
#include "framework/core/extension/string_extension.h"
#include "framework/core/io/kq_file_util.h"
#include "framework/core/io/path_util.h"

namespace Tovaro::Orn {
namespace fs = std::filesystem;

void FileHelper::CopyStreamingAssetsToFile(const std::string& src, const std::string& dest) {
  std::vector<uint8_t> bytes;
  // Only the read is inside the try, so an exception from the write below reaches the caller.
  try {
    bytes = KQFileUtil::ReadAllBytes(PathOfFileUrl(src));
  } catch (const std::exception& e) {
    clay::LogError("{}\n{}", src, e.what());
    return;
  }
  // Returning here leaves an existing dest as it was; WriteBytesToFile would truncate it to an
  // empty file.
  if (bytes.empty()) return;
  WriteBytesToFile(dest, bytes, int64_t(bytes.size()));
}

// Both paths are taken by value because the routine lives on after the call: references to a
// caller's temporaries would dangle after the first wait.
clay::Routine FileHelper::CopyStreamingAssetsToFileAsync(std::string src, std::string dest) {
  auto request = PackageFileRequest::Start(StringExtension::ToWWWUrl(src));
  // The request's bytes go with it, also when the routine is stopped while it waits.
  struct Disposer {
    std::shared_ptr<PackageFileRequest> request;
    ~Disposer() { request->Dispose(); }
  } disposer{request};
  clay::Until done([request] { return request->IsDone(); });
  co_await done;
  if (!request->Error().empty()) {
    clay::LogError("{}\n{}", src, request->Error());
    co_return;
  }
  WriteBytesToFile(dest, request->Bytes(), int64_t(request->Bytes().size()));
}

void FileHelper::WriteBytesToFile(const std::string& path, std::span<const uint8_t> bytes, int64_t length) {
  fs::path file(path);
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(fmt::format("cannot write '{}': is the folder writable?", path));
  if (length > 0 && !bytes.empty()) {
    // The smaller count wins: of 10 bytes, a length of 4 writes 4 and a length of 50 writes 10.
    size_t n = std::min(bytes.size(), size_t(length));
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(n));
  }
  // The stream buffers its output, so a full disk may show only when close flushes it. The check
  // has to come after the close.
  out.close();
  if (!out) throw std::runtime_error(fmt::format("cannot write '{}': is the disk full?", path));
}

std::string FileHelper::ToMd5(std::string_view str) { return StringExtension::ToMD5String(str); }

// A missing path or a folder is skipped silently. Removing an existing file can still throw,
// because remove is called without the error code.
void FileHelper::DeleteFile(const std::string& filePath) {
  std::error_code ec;
  if (fs::is_regular_file(filePath, ec)) fs::remove(filePath);
}

// The two parts are joined without a separator, so path must end in "/": "cache/" and "a.txt" give
// "cache/a.txt".
void FileHelper::DeleteFile(const std::string& path, const std::string& name) { DeleteFile(path + name); }

bool FileHelper::DeleteFiles(const std::string& path, const std::string& filesName) {
  try {
    if (!fs::is_directory(path)) return false;
    std::string file = PathUtil::Build(path, filesName);
    if (!fs::is_regular_file(file)) return false;
    fs::remove(file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// With the filter kDirectory the sub-folders stay and the files go; with kNone everything goes,
// sub-folders with their contents. A missing folder throws from the iterator.
void FileHelper::DeleteAllChild(const std::string& path, uint32_t filter) {
  for (auto& entry : fs::directory_iterator(path)) {
    uint32_t attributes = entry.is_directory() ? kDirectory : kNone;
    std::string name = entry.path().filename().string();
    // Hidden means a leading dot in the name; no attribute of the file system is asked.
    if (!name.empty() && name[0] == '.') attributes |= kHidden;
    if ((entry.status().permissions() & fs::perms::owner_write) == fs::perms::none) attributes |= kReadOnly;
    if (attributes & filter) continue;
    fs::remove_all(entry.path());
  }
}

// With the root "Assets", "C:\Game\Assets\Audio\a.wav" first becomes "C:/Game/Assets/Audio/a.wav"
// and then "Audio/a.wav". Only the path has its backslashes replaced, so rootPath must be written
// with "/".
std::string FileHelper::AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath) {
  std::string path(absolutePath);
  for (char& c : path)
    if (c == '\\') c = '/';
  size_t at = path.rfind(rootPath);
  // An empty root needs its own test: rfind finds an empty string at the very end, which would
  // leave an empty result instead of the whole path.
  if (rootPath.empty() || at == std::string::npos) return path;
  std::string rest = path.substr(at + rootPath.size());
  if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  return rest;
}

std::string FileHelper::GetPathWithoutExtension(std::string_view fullName) {
  size_t dot = fullName.rfind('.');
  return std::string(dot == std::string_view::npos ? fullName : fullName.substr(0, dot));
}

// Gives 0 for a missing file too, so 0 does not tell an empty file from an absent one.
int64_t FileHelper::GetFileSize(const std::string& filePath) {
  std::error_code ec;
  auto size = fs::file_size(filePath, ec);
  return ec ? 0 : int64_t(size);
}

// Rounding is done per file, before adding: three files of 1500 bytes give 3, not 4, and a file of
// 1023 bytes adds nothing.
int32_t FileHelper::GetAllFileSize(const std::string& filePath) {
  std::error_code ec;
  if (!fs::is_directory(filePath, ec)) return 0;
  int64_t kib = 0;
  for (auto& entry : fs::recursive_directory_iterator(filePath, ec))
    if (entry.is_regular_file(ec)) kib += int64_t(entry.file_size(ec) / 1024);
  return int32_t(kib);
}

bool FileHelper::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
  if (!fs::is_regular_file(src)) return false;
  fs::path target(dest);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  fs::copy_file(src, dest, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  return true;
}

bool FileHelper::RenameFile(const std::string& src, const std::string& dest, bool overwrite) {
  // These two cases return false without a log line, unlike the refused overwrite below.
  if (!fs::is_regular_file(src) || dest.empty()) return false;
  fs::path target(dest);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  if (fs::exists(target)) {
    if (!overwrite) {
      clay::LogError("{}文件已存在,移动文件 {}失败", dest, src);
      return false;
    }
    clay::LogInfo("重命名：{}, 文件 {} 被覆盖!", src, dest);
    fs::remove(target);
  }
  fs::rename(src, dest);
  return true;
}

// A null list ignores nothing. The comparison is exact: ".meta" in the list does not match
// "a.META", and "a.tar.gz" is matched by ".gz" alone.
bool FileHelper::IsIgnoreFile(const std::string& fileName, const std::vector<std::string>* ignoreExtensions) {
  if (!ignoreExtensions) return false;
  std::string ext = fs::path(fileName).extension().string();
  return std::find(ignoreExtensions->begin(), ignoreExtensions->end(), ext) != ignoreExtensions->end();
}

bool FileHelper::IsIgnoreFolder(const std::string& fullName, const std::vector<std::string>* ignoreFolders) {
  if (!ignoreFolders) return false;
  std::string path = fullName;
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // last section.
  std::string last = path.substr(path.find_last_of("/\\") + 1);
  return std::find(ignoreFolders->begin(), ignoreFolders->end(), last) != ignoreFolders->end();
}

bool FileHelper::CopyDirectoryAllChildren(const std::string& srcFolder, std::string destFolder,
                                          const std::vector<std::string>* ignoreExtensions,
                                          const std::vector<std::string>* ignoreFolders, bool isCover,
                                          const std::function<void(const std::string&)>& notifyCallback) {
  // This tests the source folder itself, at the top call as well as in the recursion. An ignored
  // folder counts as success.
  if (IsIgnoreFolder(srcFolder, ignoreFolders)) return true;
  if (destFolder.empty() || destFolder.back() != '/') destFolder += '/';
  bool ok = true;
  try {
    // Sub-folders are put aside until this folder's files are done, then visited in sorted order,
    // since the iterator promises no order.
    std::vector<fs::path> folders;
    for (auto& entry : fs::directory_iterator(srcFolder)) {
      if (entry.is_directory()) {
        folders.push_back(entry.path());
        continue;
      }
      std::string target = destFolder + entry.path().filename().string();
      if (IsIgnoreFile(target, ignoreExtensions)) continue;
      if (fs::exists(target)) {
        // An existing target is kept without isCover, and the callback is not told about it.
        if (!isCover) continue;
        fs::remove(target);
      }
      // The destination folder is created only when a first file is about to be copied into it, so
      // a folder without copied files does not appear there.
      if (!fs::is_directory(destFolder)) {
        fs::create_directories(destFolder);
        fs::permissions(destFolder, fs::status(srcFolder).permissions());
      }
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
      if (notifyCallback) notifyCallback(target);
    }
    std::sort(folders.begin(), folders.end());
    for (auto& folder : folders)
      ok &= CopyDirectoryAllChildren(folder.string(), destFolder + folder.filename().string(),
                                     ignoreExtensions, ignoreFolders, isCover, notifyCallback);
  } catch (const std::exception& e) {
    // An exception ends the copying of this folder, including the files and sub-folders not yet
    // reached. The calling level only sees false and goes on with the next sibling.
    clay::LogError("copying the folder '{}' to '{}' failed: {}", srcFolder, destFolder, e.what());
    return false;
  }
  return ok;
}

void FileHelper::WriteTextToFile(const std::string& path, std::string_view text) {
  WriteBytesToFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                   int64_t(text.size()));
}

void FileHelper::WriteTextLineToFile(const std::string& path, std::string_view text) {
  try {
    fs::path file(path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Binary mode keeps the line break a single "\n" on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text << '\n';
  } catch (const std::exception&) {
  }
}

}  // namespace Tovaro::Orn
