/*
 * Holds a file of known length as section files, each a run of bytes from the start offset given
 * at the end of its name. The constructor picks up the sections left on disk, GenerateRequestRange
 * chooses the bytes to ask for and makes a section where one is needed, Write and Read then work
 * across neighbouring sections, and MergeToDisk joins them into the target file. _sections is kept
 * sorted by start under _sectionsLock; a section's own lock, where taken, comes second.
 */
#include "framework/content/download/sectioned_file_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "engine/base/clock.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

namespace fs = std::filesystem;

std::FILE* OpenReadWrite(const std::string& path) {
  // r+b comes first because w+b would empty a section left by an earlier stream.
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (!f) f = std::fopen(path.c_str(), "w+b");
  if (!f) throw std::runtime_error("cannot open the section file " + path);
  return f;
}

// Section files of `fileName`: (start, path), unreadable starts as -1.
std::vector<std::pair<int64_t, std::string>> SectionFiles(const std::string& fileName) {
  std::vector<std::pair<int64_t, std::string>> out;
  fs::path target(fileName);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::string prefix = target.filename().string() + SectionedFileStream::POS_SEP_CHAR;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.starts_with(prefix)) continue;
    // The last separator counts, since the target's own name may contain one.
    std::string_view suffix =
        std::string_view(name).substr(name.rfind(SectionedFileStream::POS_SEP_CHAR) + 1);
    int64_t start = -1;
    auto [end, err] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), start);
    // The whole suffix has to be a number of 0 or more: 120 gives 120, while 120x, -5 and an empty
    // suffix give -1.
    if (err != std::errc() || end != suffix.data() + suffix.size() || start < 0) start = -1;
    out.emplace_back(start, entry.path().string());
  }
  return out;
}

}  // namespace

// The file size is the record of progress. Buffered bytes are flushed first, as fstat does not see
// them; if fstat fails, the section counts as empty.
int64_t SectionedFileStream::FileSection::Length() const {
  std::fflush(Stream);
  struct stat st {};
  return fstat(fileno(Stream), &st) == 0 ? int64_t(st.st_size) : 0;
}

SectionedFileStream::SectionedFileStream(std::string fileName, int64_t fileLength)
    : _localFileName(std::move(fileName)), _length(fileLength) {
  std::lock_guard lock(_sectionsLock);
  for (auto& [start, path] : SectionFiles(_localFileName)) {
    if (start < 0) {
      ULog::Error("SFS:无法读取当前section的起点，删除当前文件：", path);
      std::error_code ec;
      fs::remove(path, ec);
      continue;
    }
    auto section = std::make_unique<FileSection>();
    section->StartPosition = start;
    section->path = path;
    section->Stream = OpenReadWrite(path);
    _sections.push_back(std::move(section));
  }
  SortLocked();
}

SectionedFileStream::~SectionedFileStream() {
  Close();
  // A debugger that outlives the stream must not draw it.
  if (_debugger) _debugger->SetTarget(nullptr);
}

void SectionedFileStream::Delete(const std::string& fileName) {
  std::error_code ec;
  for (auto& [start, path] : SectionFiles(fileName)) fs::remove(path, ec);
}

std::string SectionedFileStream::SectionPath(int64_t start) const {
  return _localFileName + POS_SEP_CHAR + std::to_string(start);
}

// Read, Write and PlanLocked take the next entry's start as the limit of a section, so the order
// must hold whenever _sectionsLock is released.
void SectionedFileStream::SortLocked() {
  std::sort(_sections.begin(), _sections.end(),
            [](const auto& a, const auto& b) { return a->StartPosition < b->StartPosition; });
}

SectionedFileStream::FileSection& SectionedFileStream::CreateSectionLocked(int64_t start) {
  auto section = std::make_unique<FileSection>();
  section->StartPosition = start;
  section->path = SectionPath(start);
  section->Stream = OpenReadWrite(section->path);
  // Stays valid through the sort, which moves only the owning pointers. PlanLocked relies on the
  // same for its section references.
  FileSection& made = *section;
  _sections.push_back(std::move(section));
  SortLocked();
  ULog::Info("SFS:Section File Created Started at:", start);
  return made;
}

// The end counts as part of the section, so that data can be appended there: start 100 with 50
// bytes matches 100 to 150. The from index lets a caller standing on a shared boundary skip the
// section it has just left.
int SectionedFileStream::LocateLocked(int64_t position, size_t from) const {
  for (size_t i = from; i < _sections.size(); ++i) {
    auto& s = *_sections[i];
    if (s.StartPosition <= position && s.StartPosition + s.Length() >= position) return int(i);
  }
  return -1;
}

void SectionedFileStream::SetDebugger(std::shared_ptr<ISectionedFileStreamDebugger> debugger) {
  if (_debugger) _debugger->SetTarget(nullptr);
  _debugger = std::move(debugger);
  if (_debugger) _debugger->SetTarget(this);
}

void SectionedFileStream::Notify(int64_t start, int64_t length, SectionDebugFlag action) {
  if (!_debugger) return;
  DebugActionInfo info;
  info.startPos = start;
  info.length = length;
  info.action = action;
  info.time = clay::Clock::WallClock();
  _debugger->OnAction(info);
}

// Unlike LocateLocked, this leaves out the end: 50 bytes from 100 give data at 149 but not at 150.
bool SectionedFileStream::HasData(int64_t position) {
  std::lock_guard lock(_sectionsLock);
  for (auto& s : _sections)
    if (s->StartPosition <= position && s->StartPosition + s->Length() > position) return true;
  return false;
}

int64_t SectionedFileStream::Read(int64_t position, char* buffer, int64_t size, int64_t offset,
                                  int64_t count) {
  if (offset < 0) offset = 0;
  // A negative count means the rest of the buffer after offset.
  if (count < 0) count = size - offset;
  count = std::min(count, size - offset);
  std::lock_guard lock(_sectionsLock);
  int64_t total = 0, at = position;
  size_t from = 0;
  while (total < count) {
    int i = LocateLocked(at, from);
    if (i < 0) break;
    auto& s = *_sections[size_t(i)];
    int64_t want = count - total;
    bool continuing = false;
    if (size_t(i) + 1 < _sections.size() && at + want >= _sections[size_t(i) + 1]->StartPosition) {
      // The piece stops where the next section starts. With full sections at 0 and 100, a read of
      // 150 bytes from 50 takes 50 from the first and 100 from the second. When the position is
      // the boundary itself, the first piece is 0 bytes and the loop just moves on.
      want = _sections[size_t(i) + 1]->StartPosition - at;
      continuing = true;
    }
    int64_t got = 0;
    {
      std::lock_guard sectionLock(s.lock);
      std::fflush(s.Stream);
      std::fseek(s.Stream, long(at - s.StartPosition), SEEK_SET);
      got = int64_t(std::fread(buffer + offset + total, 1, size_t(want), s.Stream));
    }
    total += got;
    // A short piece means missing data: with only 80 bytes in the first section, the same read
    // returns 30.
    if (got < want || !continuing) break;
    at += got;
    from = size_t(i) + 1;
  }
  Notify(position, total, SectionDebugFlag::Read);
  return total;
}

void SectionedFileStream::Write(int64_t position, const char* buffer, int64_t size, int64_t offset,
                                int64_t count) {
  if (offset < 0) offset = 0;
  if (count < 0) count = size - offset;
  count = std::min(count, size - offset);
  std::lock_guard lock(_sectionsLock);
  if (_sections.empty()) throw std::runtime_error("没有section可写");
  int64_t total = 0, at = position;
  size_t from = 0;
  while (total < count) {
    int i = LocateLocked(at, from);
    if (i < 0) break;
    auto& s = *_sections[size_t(i)];
    int64_t want = count - total;
    bool continuing = false;
    if (size_t(i) + 1 < _sections.size() && at + want >= _sections[size_t(i) + 1]->StartPosition) {
      want = _sections[size_t(i) + 1]->StartPosition - at;
      continuing = true;
    }
    {
      std::lock_guard sectionLock(s.lock);
      std::fseek(s.Stream, long(at - s.StartPosition), SEEK_SET);
      if (std::fwrite(buffer + offset + total, 1, size_t(want), s.Stream) != size_t(want) ||
          std::fflush(s.Stream) != 0)
        throw std::runtime_error("cannot write the section file " + s.path);
    }
    total += want;
    if (!continuing) break;
    at += want;
    from = size_t(i) + 1;
  }
  // Pieces written before the gap stay written; the exception covers only the rest.
  if (total < count)
    throw std::runtime_error(
        "部分数据因为section不存在而没有写入成功！请确保在写入数据前在对应位置已创建了对应的section！");
  Notify(position, total, SectionDebugFlag::Write);
}

// Plans the request for one section; false passes position on to the next one. Both ends of range
// are inclusive.
bool SectionedFileStream::PlanLocked(int64_t position, size_t index, std::pair<int64_t, int64_t>& range) {
  FileSection& a = *_sections[index];
  FileSection* b = index + 1 < _sections.size() ? _sections[index + 1].get() : nullptr;
  int64_t last = b ? b->StartPosition - 1 : _length - 1;
  std::unique_lock sectionLock(a.lock);
  // Expected only for the first section: the caller goes through them in order, so an earlier one
  // would have taken the position.
  if (position < a.StartPosition) {
    if (index != 0) throw std::out_of_range("position");
    sectionLock.unlock();
    CreateSectionLocked(position);
    range = {position, a.StartPosition - 1};
    return true;
  }
  if (b && position >= b->StartPosition) return false;
  int64_t d = position - a.StartPosition;
  int64_t length = a.Length();
  int64_t end = a.StartPosition + length;
  if (d < SmallestSectionGap) {
    range = {end, last};
  } else if (d - length < SmallestSectionGap) {
    // Position lies inside the data or less than SmallestSectionGap past it. Take a gap of 100 and
    // a section at 1000 with 500 bytes: 1550 is 50 past the end, so the range starts at 1500,
    // while 1700 gets a section of its own below. A caller must use the returned start, which can
    // lie on either side of position.
    sectionLock.unlock();
    if (!b) CreateSectionLocked(end);
    range = {end, last};
  } else {
    sectionLock.unlock();
    CreateSectionLocked(position);
    range = {position, last};
  }
  return true;
}

std::pair<int64_t, int64_t> SectionedFileStream::GenerateRequestRange(int64_t position) {
  if (position < 0 || position >= _length) throw std::out_of_range("position");
  std::lock_guard lock(_sectionsLock);
  std::pair<int64_t, int64_t> range{0, 0};
  if (_sections.empty()) {
    CreateSectionLocked(position);
    return {position, _length - 1};
  }
  for (size_t i = 0; i + 1 < _sections.size(); ++i)
    if (PlanLocked(position, i, range)) return range;
  // With no section after it, the last one never returns false, so range is filled in here.
  PlanLocked(position, _sections.size() - 1, range);
  return range;
}

int64_t SectionedFileStream::Read(char* buffer, int64_t size, int64_t offset, int64_t count) {
  if (Position > _length) throw std::out_of_range("Position");
  int64_t got = Read(Position, buffer, size, offset, count);
  Position += got;
  return got;
}

void SectionedFileStream::Write(const char* buffer, int64_t size, int64_t offset, int64_t count) {
  if (Position > _length) throw std::out_of_range("Position");
  // Worked out here as well, since Position moves by the final count. If Write throws, Position
  // stays put.
  if (offset < 0) offset = 0;
  if (count < 0) count = size - offset;
  Write(Position, buffer, size, offset, count);
  Position += std::min(count, size - offset);
}

int64_t SectionedFileStream::Seek(int64_t offset, SeekOrigin origin) {
  int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position : _length;
  int64_t target = base + offset;
  if (target < 0 || target > _length) throw std::out_of_range("Position");
  Position = target;
  return Position;
}

void SectionedFileStream::SetLength(int64_t) {
  throw std::logic_error("SectionedFileStream: the length is fixed when the stream is made");
}

void SectionedFileStream::Flush() {
  std::lock_guard lock(_sectionsLock);
  for (auto& s : _sections) {
    std::lock_guard sectionLock(s->lock);
    std::fflush(s->Stream);
  }
}

std::vector<DebugSectionInfo> SectionedFileStream::GetDebugInfo() {
  std::lock_guard lock(_sectionsLock);
  std::vector<DebugSectionInfo> out;
  for (size_t i = 0; i < _sections.size(); ++i) {
    auto& s = *_sections[i];
    std::lock_guard sectionLock(s.lock);
    DebugSectionInfo info;
    info.startPos = s.StartPosition;
    info.length = s.Length();
    info.curPos = int64_t(std::ftell(s.Stream));
    // Only going past the next start counts: 100 bytes from 0 before a section at 100 just touch
    // it, 101 overflow.
    info.overflowed =
        i + 1 < _sections.size() && s.StartPosition + info.length > _sections[i + 1]->StartPosition;
    out.push_back(info);
  }
  return out;
}

void SectionedFileStream::StartOver() {
  std::lock_guard lock(_sectionsLock);
  for (auto& s : _sections) {
    std::lock_guard sectionLock(s->lock);
    // Buffered bytes go out before the cut; written later, they would bring old data back.
    std::fflush(s->Stream);
    if (::ftruncate(fileno(s->Stream), 0) != 0) throw std::runtime_error("cannot empty " + s->path);
    std::fseek(s->Stream, 0, SEEK_SET);
  }
}

void SectionedFileStream::MergeToDisk(bool deleteSectionFiles, bool overwrite, int bufferSize) {
  std::error_code ec;
  if (fs::exists(_localFileName, ec) && !overwrite) throw std::runtime_error("file exists");
  std::lock_guard lock(_sectionsLock);
  std::vector<char> buffer(size_t(bufferSize > 0 ? bufferSize : 102400));
  std::FILE* out = std::fopen(_localFileName.c_str(), "w+b");
  if (!out) throw std::runtime_error("cannot write " + _localFileName);
  for (auto& s : _sections) {
    std::lock_guard sectionLock(s->lock);
    std::fflush(s->Stream);
    // A gap before this section reads back as zero bytes, so the caller should merge only when the
    // data is complete. If two sections overlap, the later start wins, as it is written last.
    std::fseek(out, long(s->StartPosition), SEEK_SET);
    std::fseek(s->Stream, 0, SEEK_SET);
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), s->Stream)) > 0;)
      std::fwrite(buffer.data(), 1, n, out);
    if (deleteSectionFiles) {
      std::fclose(s->Stream);
      s->Stream = nullptr;
      fs::remove(s->path, ec);
    }
  }
  bool ok = std::fclose(out) == 0;
  // Their streams are closed and null, which Length and Read do not test for.
  if (deleteSectionFiles) _sections.clear();
  if (!ok) throw std::runtime_error("cannot finish " + _localFileName);
}

// The section files stay on disk for the next stream's constructor. A second call, such as the
// destructor's, finds an empty list.
void SectionedFileStream::Close() {
  {
    std::lock_guard lock(_sectionsLock);
    for (auto& s : _sections) {
      std::lock_guard sectionLock(s->lock);
      if (s->Stream) std::fclose(s->Stream);
      s->Stream = nullptr;
    }
    _sections.clear();
  }
  _disposed = true;
}

}  // namespace Tovaro::Orn
