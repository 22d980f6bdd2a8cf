#pragma once
// The partial file of one download attempt: the final file's name followed by ".download", holding the
// bytes received so far and, after an attempt that failed once its reply had arrived, a 32-byte trailer
// with the server file's Last-Modified time. The next attempt reads the trailer to ask the server whether
// the file is unchanged and, if so, continues where the data ends.
//
//   offset 0, L bytes   the first L bytes of the file, as received
//   offset L, 32 bytes  optional: Last-Modified as 100-ns ticks since 0001-01-01 local time, 32 decimal
//                       ASCII digits with leading zeros
//
// Used by one worker at a time (its HttpAsyDownload holds the lock around every call).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Tovaro::Orn {

class DownloadContent {
 public:
  static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
  static constexpr int BUFFER_SIZE = 1024;
  static constexpr std::string_view TEMP_EXTENSION_NAME = ".download";

  enum class emState { Downloading, Canceling, Completed, Failed };

  /// Opens the partial file of `fileName` (creating the folder): an existing one is continued unless
  /// `isNew`, or `neverResume` (a download switch) asks for a fresh start.
  DownloadContent(std::string fileName, bool isNew, bool neverResume = false);
  ~DownloadContent();
  DownloadContent(const DownloadContent&) = delete;
  DownloadContent& operator=(const DownloadContent&) = delete;

  emState State = emState::Downloading;
  const std::string& FileFullName() const { return _fileFullName; }
  std::string TempFileFullName() const { return _fileFullName + std::string(TEMP_EXTENSION_NAME); }
  /// The resume offset: bytes an earlier attempt stored.
  int64_t LastTimeCompletedLength() const { return _resumeOffset; }
  /// The Last-Modified time kept with the partial file (Unix seconds); year one when there is none.
  int64_t LastModified() const { return _lastModified; }
  /// Whether the partial file is open.
  bool IsOpen() const { return _file != nullptr; }

  /// A reply arrived; its Last-Modified goes into the trailer when the attempt fails.
  void SetResponse(std::optional<int64_t> lastModified) {
    _hasResponse = true;
    _responseLastModified = lastModified;
  }
  /// Empties the partial file: the server sent the whole file again.
  bool Restart();
  /// Writes at the current position and flushes, so a cut leaves all that came on disk. False, with the
  /// reason in `problem`, when the disk refuses (full, or gone).
  bool Write(std::string_view bytes, std::string& problem);
  /// The digest of the partial file's data, upper-case hex.
  std::string DataMd5() const;
  /// Ends the attempt. Failed: stores the trailer (when a reply had arrived) and keeps the file.
  /// Completed: the partial file replaces the final file; false when that rename fails.
  bool Close();

  /// Deletes the partial file (after a digest mismatch).
  void DeletePartial();

  /// Ticks (100 ns since 0001-01-01, local time) of Unix seconds, and back.
  static int64_t UnixToLocalTicks(int64_t unixSeconds);
  static int64_t LocalTicksToUnix(int64_t ticks);
  /// The 32-digit trailer text of a Last-Modified time.
  static std::string TrailerText(int64_t unixSeconds);

 private:
  bool OpenOld();
  void OpenNew();

  std::string _fileFullName;
  std::FILE* _file = nullptr;
  int64_t _resumeOffset = 0;
  int64_t _lastModified;
  bool _hasResponse = false;
  std::optional<int64_t> _responseLastModified;
  bool _closed = false;
};

}  // namespace Tovaro::Orn
