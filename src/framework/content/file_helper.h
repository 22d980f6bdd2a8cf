#pragma once
// Files and folders for the bundle layer: copies out of the application package (at once or over frames),
// writes, deletes, sizes and digests, and the path helpers that turn asset paths into resource paths.
// Operations that "pass on" a failure throw std::filesystem::filesystem_error (or std::runtime_error)
// naming the file; the others log it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/routine.h"

namespace Tovaro::Orn {

struct FileHelper {
  /// Reads `src` from the application package and writes it to `dest`; nothing when the read gives no
  /// bytes. A read failure is logged; a write failure passes on.
  static void CopyStreamingAssetsToFile(const std::string& src, const std::string& dest);
  /// The same over several frames. A missing source logs the source and the error and writes nothing.
  static clay::Routine CopyStreamingAssetsToFileAsync(std::string src, std::string dest);
  /// Creates the folder, then creates or truncates the file and writes the first `length` bytes (an
  /// empty file when there are none). A failure passes on.
  static void WriteBytesToFile(const std::string& path, std::span<const uint8_t> bytes, int64_t length);

  /// 32 upper-case hex digits; empty (logged) for a missing or unreadable file.
  static std::string GetMd5(const std::string& filePath);
  static std::string ToMd5(std::span<const uint8_t> data);
  static std::string ToMd5(std::string_view str);

  static void DeleteFile(const std::string& filePath);
  static void DeleteFile(const std::string& path, const std::string& name);
  /// Deletes `filesName` inside the folder `path`; false when it is not there or on any failure.
  static bool DeleteFiles(const std::string& path, const std::string& filesName);
  /// Attributes of DeleteAllChild's filter: an entry having any of them is kept.
  enum FileAttributes : uint32_t { kNone = 0, kHidden = 1, kDirectory = 2, kReadOnly = 4 };
  static void DeleteAllChild(const std::string& path, uint32_t filter);

  /// What follows the last occurrence of `rootPath` in `absolutePath` (backslashes read as "/"), without
  /// one leading "/"; the whole path when `rootPath` does not occur.
  static std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath);
  /// The text before its last "."; unchanged when it has none.
  static std::string GetPathWithoutExtension(std::string_view fullName);
  static int64_t GetFileSize(const std::string& filePath);
  /// The folder tree's size in KiB, each file's length rounded down; 0 for a missing folder.
  static int32_t GetAllFileSize(const std::string& filePath);

  /// False when `src` does not exist; copying onto an existing file without `overwrite` passes on.
  static bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);
  static bool RenameFile(const std::string& src, const std::string& dest, bool overwrite);
  /// Copies the folder's files and sub-folders. Returns false, with the failure logged, when anything
  /// could not be copied (what could be copied stays copied).
  static bool CopyDirectoryAllChildren(const std::string& srcFolder, std::string destFolder,
                                       const std::vector<std::string>* ignoreExtensions,
                                       const std::vector<std::string>* ignoreFolders, bool isCover,
                                       const std::function<void(const std::string&)>& notifyCallback);
  /// The file's extension (with its dot) equals one of the list.
  static bool IsIgnoreFile(const std::string& fileName, const std::vector<std::string>* ignoreExtensions);
  /// The path's last section equals one of the list.
  static bool IsIgnoreFolder(const std::string& fullName, const std::vector<std::string>* ignoreFolders);

  static void WriteTextToFile(const std::string& path, std::string_view text);
  /// Appends the text and a line break; every failure is swallowed.
  static void WriteTextLineToFile(const std::string& path, std::string_view text);
};

}  // namespace Tovaro::Orn
