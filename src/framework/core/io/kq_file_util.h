#pragma once
// File and folder helpers. Most are thin: they add a parent-folder creation, an existence test or an error
// report around one file operation. Writes report their errors to the engine console and swallow them;
// reads, copies, moves and deletes let errors pass to the caller (std::filesystem::filesystem_error or
// std::runtime_error naming the file).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/codec_error.h"

namespace Tovaro::Orn {

struct KQFileUtil {
  /// A predicate on a full path; an empty one accepts everything.
  using PathFilter = std::function<bool(const std::string&)>;

  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);

  /// Creates the folder part of `path` with all missing ancestors.
  static void CreateParentDirectory(const std::string& path);
  /// Writes the text (UTF-8, no byte-order mark) or bytes, replacing the file; the new content appears
  /// whole or not at all. An empty path does nothing; errors are reported and swallowed. Returns whether
  /// the file was written.
  static bool WriteAllText(const std::string& path, std::string_view content);
  static bool WriteAllBytes(const std::string& path, clay::ByteSpan bytes);
  static std::string ReadAllText(const std::string& path);
  static clay::Bytes ReadAllBytes(const std::string& path);
  /// The file's text without a UTF-8 byte-order mark; empty when the file does not exist.
  static std::string LoadTextFile(const std::string& path);

  static void DeleteFile(const std::string& path);
  /// A file or folder moved to `dest`, replacing what is there.
  static void Move(const std::string& src, const std::string& dest);
  /// A file copied with CopyFile; a folder with CopyDirectory, leaving out ".meta" files and folders.
  static void Copy(const std::string& src, const std::string& dest, bool overwrite);
  /// Copies one file, creating the parent folder. Copying onto an existing file without `overwrite` is an
  /// error that passes to the caller.
  static void CopyFile(const std::string& src, const std::string& dest, bool overwrite);
  /// Copies the files and sub-folders that pass the filters (".svn" folders never); sub-folders left empty
  /// by the filters are removed from the copy.
  static void CopyDirectory(const std::string& src, const std::string& dest, const PathFilter& filterFile,
                            const PathFilter& filterDirectory, bool overwrite);
  /// Files and folders whose extension equals `excludeExtension` are left out.
  static void CopyDirectory(const std::string& src, const std::string& dest, bool overwrite,
                            std::string_view excludeExtension);

  /// Only files whose extension is in the list (none for an empty list), every sub-folder, overwriting.
  static void CopyDirectory(const std::string& src, const std::string& dest,
                            const std::vector<std::string>& includeFileExtensions);
  /// Files and sub-folders whose extension is in the respective list are left out.
  static void CopyDirectory(const std::string& src, const std::string& dest,
                            const std::vector<std::string>& excludeFileExtensions,
                            const std::vector<std::string>& excludeDirectoryExtensions, bool overwrite);

  /// The files directly in the folder that pass the filter, as full paths; null when the folder is missing.
  static std::optional<std::vector<std::string>> GetFiles(const std::string& path, const PathFilter& filter);
  /// The files whose extension is in the list (none for an empty list).
  static std::optional<std::vector<std::string>> GetFiles(const std::string& path,
                                                          const std::vector<std::string>& includeExtensions);
  static std::optional<std::vector<std::string>> GetFilesName(const std::string& path,
                                                              const PathFilter& filter);
  static std::optional<std::vector<std::string>> GetFilesNameWithoutExtension(const std::string& path,
                                                                              const PathFilter& filter);
  static std::optional<std::vector<std::string>> GetDirectories(const std::string& path,
                                                                const PathFilter& filter);
  static std::optional<std::vector<std::string>> GetDirectoriesName(const std::string& path,
                                                                    const PathFilter& filter);
  /// Deletes the folder when it exists; a non-empty folder without `recursive` is an error.
  static void DeleteDirectory(const std::string& path, bool recursive);
  /// Creates the folder when missing, else empties it.
  static void CreateOrCleanDirectory(const std::string& directoryName);
  /// False when nothing is there; otherwise deletes the file or the folder with its contents.
  static bool DeleteFileOrDirectory(const std::string& path);
  /// A folder's files are moved or copied into `to`, folder by folder; a file already there is replaced
  /// only with `overwrite` (a failure is reported and the walk goes on). A single file is moved (always
  /// replacing) or copied.
  static void RecursiveMove(const std::string& from, const std::string& to, bool overwrite);
  static void RecursiveCopy(const std::string& from, const std::string& to, bool overwrite);

  /// The folder part, "/", and the file name without its extension.
  static std::string GetFullPathWithoutExtension(const std::string& path);
  static clay::Bytes GetBytes(std::string_view text) { return clay::Bytes(text.begin(), text.end()); }
  /// A file below the streaming-assets folder; null when it does not exist. Paths inside an application
  /// package ("!/assets/") go through the package's asset reader.
  static std::optional<clay::Bytes> ReadFromStreamingAssets(const std::string& path);
  /// The path the streaming-assets reader needs, and whether it lies inside the application package.
  static std::string StreamingAssetsParsePath(const std::string& path, bool* isAndroidStreamingAssets);
  /// Does nothing on the device.
  static void SetNoBackupFlag(const std::string&) {}

  /// The file's length, 0 when it does not exist.
  static int32_t GetFileSize(const std::string& path);
  /// MD5 digests as 32 upper-case hexadecimal characters.
  static std::string GetMD5Hash(clay::ByteSpan bytes);
  static std::string GetMD5Hash(std::string_view text);
  /// Null when the file does not exist.
  static std::optional<std::string> GetMD5HashFromFile(const std::string& path);

  /// The extension as the platform's path operation gives it: the last "." of the last component and what
  /// follows, letter case kept; empty when there is none.
  static std::string Extension(std::string_view path);
};

}  // namespace Tovaro::Orn
