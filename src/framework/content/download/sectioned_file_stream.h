#pragma once
// A seekable read-write stream over a file that arrives out of order, for instance through several ranged
// downloads at once. Each contiguous run of received bytes, a section, lives in a file of its own beside
// the target: the target's name, "+" and the section's start offset in decimal ("bundle+0"). Those files
// are the whole state, so a download resumes after a restart; MergeToDisk writes the target at the end.
//
// Any thread may use the positional operations; one lock guards the section list and one each section's
// file, always taken in that order. Position and the stream forms belong to one thread.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Tovaro::Orn {

enum class SectionDebugFlag { Read = 0, Write = 1 };

struct DebugBaseInfo {
  int64_t startPos = 0;
  int64_t length = 0;
};
struct DebugSectionInfo : DebugBaseInfo {
  int64_t curPos = 0;
  /// The section's bytes run past the start of the next section.
  bool overflowed = false;
};
struct DebugActionInfo : DebugBaseInfo {
  double time = 0;  // the engine's wall clock
  SectionDebugFlag action = SectionDebugFlag::Read;
};

class SectionedFileStream;

class ISectionedFileStreamDebugger {
 public:
  virtual ~ISectionedFileStreamDebugger() = default;
  virtual void SetTarget(SectionedFileStream* stream) = 0;
  /// Called on the reading or writing thread while the section list is locked.
  virtual void OnAction(const DebugActionInfo& info) = 0;
};

class SectionedFileStream {
 public:
  static constexpr char POS_SEP_CHAR = '+';
  static constexpr int64_t kDefaultSmallestGap = 1000000;
  enum class SeekOrigin { Begin, Current, End };

  /// Opens the section files of `fileName` (a name whose offset does not read is deleted, with an error
  /// logged). `fileLength` is the final size of the file.
  SectionedFileStream(std::string fileName, int64_t fileLength);
  ~SectionedFileStream();
  SectionedFileStream(const SectionedFileStream&) = delete;
  SectionedFileStream& operator=(const SectionedFileStream&) = delete;

  /// Deletes every section file of `fileName`, leaving the file itself.
  static void Delete(const std::string& fileName);

  int64_t Length() const { return _length; }
  int64_t SmallestSectionGap = kDefaultSmallestGap;
  int64_t Position = 0;
  bool Disposed() const { return _disposed; }
  void SetDebugger(std::shared_ptr<ISectionedFileStreamDebugger> debugger);

  /// Whether the byte at `position` has arrived.
  bool HasData(int64_t position);
  /// The next range to fetch so that `position` arrives, first and last byte; may create a section.
  /// Throws std::out_of_range ("position") outside [0, Length).
  std::pair<int64_t, int64_t> GenerateRequestRange(int64_t position);
  /// Reads up to `count` bytes at `position` (a negative count: the rest of the buffer); stops at a gap.
  int64_t Read(int64_t position, char* buffer, int64_t size, int64_t offset, int64_t count);
  /// Writes at `position`; throws std::runtime_error when no section covers part of it.
  void Write(int64_t position, const char* buffer, int64_t size, int64_t offset, int64_t count);
  /// The stream forms, at Position, advancing it.
  int64_t Read(char* buffer, int64_t size, int64_t offset, int64_t count);
  void Write(const char* buffer, int64_t size, int64_t offset, int64_t count);
  int64_t Seek(int64_t offset, SeekOrigin origin);
  /// Not supported: throws std::logic_error.
  [[noreturn]] void SetLength(int64_t);
  void Flush();
  std::vector<DebugSectionInfo> GetDebugInfo();
  /// Empties every section file, keeping the sections.
  void StartOver();
  /// Writes the target from the sections; throws std::runtime_error ("file exists") when it exists and
  /// `overwrite` is off.
  void MergeToDisk(bool deleteSectionFiles, bool overwrite, int bufferSize);
  void Close();

 private:
  struct FileSection {
    int64_t StartPosition = 0;
    std::FILE* Stream = nullptr;
    std::mutex lock;
    std::string path;
    int64_t Length() const;
  };

  std::string SectionPath(int64_t start) const;
  FileSection& CreateSectionLocked(int64_t start);
  void SortLocked();
  /// The index of the section holding `position` (its end counts), from `from` on; -1 when none.
  int LocateLocked(int64_t position, size_t from) const;
  bool PlanLocked(int64_t position, size_t index, std::pair<int64_t, int64_t>& range);
  void Notify(int64_t start, int64_t length, SectionDebugFlag action);

  std::string _localFileName;
  std::mutex _sectionsLock;
  std::vector<std::unique_ptr<FileSection>> _sections;
  int64_t _length;
  bool _disposed = false;
  std::shared_ptr<ISectionedFileStreamDebugger> _debugger;
};

}  // namespace Tovaro::Orn
