/*
 * Keeps a download's bytes in a partial file until the attempt ends. The constructor either
 * continues an existing file through OpenOld or starts an empty one through OpenNew, and Write
 * then appends at the position they left. The owner sets State before calling Close, which acts on
 * it: a failed attempt may get a trailer for the next OpenOld to read, a completed one is renamed
 * to the final name. DataMd5 belongs before Close, while the partial file holds data alone.
 */
#include "framework/content/download/download_content.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/codec/md5.h"
#include "engine/net/http_date.h"
#include "framework/core/time/time_util.h"

namespace Tovaro::Orn {
namespace {

namespace fs = std::filesystem;

// Milliseconds from 0001-01-01 to 1970-01-01 on the civil calendar.
constexpr int64_t kYearOneToEpochMs = 62135596800000;
// One tick is 100 ns, so 10,000 of them make a millisecond.
constexpr int64_t kTicksPerMs = 10000;

std::string Upper(std::string text) {
  // Only a to f are changed, which is enough for hex digits.
  for (char& c : text)
    if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
  return text;
}

}  // namespace

int64_t DownloadContent::UnixToLocalTicks(int64_t unixSeconds) {
  // Year one stands for "no date" and maps to 0 ticks, which LocalTicksToUnix turns back into year
  // one. For comparison, Unix second 0 in a zone at UTC gives 621355968000000000.
  if (unixSeconds <= clay::HttpDate::kYearOne) return 0;
  int64_t civilMs = TimeUtil::FromUnixSeconds(double(unixSeconds)).CivilMilliseconds();
  return (civilMs + kYearOneToEpochMs) * kTicksPerMs;
}

int64_t DownloadContent::LocalTicksToUnix(int64_t ticks) {
  if (ticks <= 0) return clay::HttpDate::kYearOne;
  auto local = DateTime::FromCivilMilliseconds(ticks / kTicksPerMs - kYearOneToEpochMs);
  return int64_t(TimeUtil::ToUnixSeconds(local));
}

std::string DownloadContent::TrailerText(int64_t unixSeconds) {
  return fmt::format("{:032d}", UnixToLocalTicks(unixSeconds));
}

DownloadContent::DownloadContent(std::string fileName, bool isNew, bool neverResume)
    : _fileFullName(std::move(fileName)), _lastModified(clay::HttpDate::kYearOne) {
  std::error_code ec;
  // fopen creates no folders, so this must come before either open.
  fs::create_directories(fs::path(_fileFullName).parent_path(), ec);
  std::string temp = TempFileFullName();
  if (!isNew && fs::exists(temp, ec)) {
    // OpenOld also succeeds when it finds no usable trailer; it then continues at offset 0 with an
    // emptied file.
    if (!neverResume && OpenOld()) return;
    clay::LogInfo("ready old file is error,delete file and restart download.");
    fs::remove(temp, ec);
  }
  OpenNew();
}

DownloadContent::~DownloadContent() {
  // Without a Close the handle is merely released: no trailer is written and nothing is renamed.
  if (_file) std::fclose(_file);
}

bool DownloadContent::OpenOld() {
  std::string temp = TempFileFullName();
  // "r+b" keeps the stored bytes, where the "w+b" of OpenNew would empty the file.
  _file = std::fopen(temp.c_str(), "r+b");
  if (!_file) {
    clay::LogError("cannot reopen the partial file {}: {}", temp, std::strerror(errno));
    return false;
  }
  std::fseek(_file, 0, SEEK_END);
  int64_t length = std::ftell(_file);
  _resumeOffset = 0;
  _lastModified = clay::HttpDate::kYearOne;
  // Exactly 32 bytes could only be a trailer without data, so there is nothing to resume. A file
  // of 1032 bytes has its trailer at 1000, and the download resumes at 1000.
  if (length > FILE_LAST_MODIFIED_SIZE) {
    char trailer[FILE_LAST_MODIFIED_SIZE];
    std::fseek(_file, long(length - FILE_LAST_MODIFIED_SIZE), SEEK_SET);
    if (std::fread(trailer, 1, sizeof trailer, _file) == sizeof trailer) {
      int64_t ticks = 0;
      auto [end, err] = std::from_chars(trailer, trailer + sizeof trailer, ticks);
      // All 32 characters must parse as one number; ordinary data usually stops the parser early.
      // from_chars accepts a minus sign, hence the sign test.
      if (err == std::errc() && end == trailer + sizeof trailer && ticks >= 0) {
        _lastModified = LocalTicksToUnix(ticks);
        _resumeOffset = length - FILE_LAST_MODIFIED_SIZE;
      } else {
        clay::LogWarning("the partial file {} has no readable trailer; it starts again", temp);
      }
    }
  }
  // Cut the file at the write position: what lay behind it (the trailer, or data of no known age) must not
  // survive into the finished file when the rest that arrives is shorter.
  if (::ftruncate(fileno(_file), _resumeOffset) != 0) {
    clay::LogError("cannot cut the partial file {}: {}", temp, std::strerror(errno));
    std::fclose(_file);
    _file = nullptr;
    return false;
  }
  // ftruncate leaves the stream's position alone, so it is set here; C also requires a seek when a
  // stream turns from reading to writing.
  std::fseek(_file, long(_resumeOffset), SEEK_SET);
  return true;
}

void DownloadContent::OpenNew() {
  std::string temp = TempFileFullName();
  _file = std::fopen(temp.c_str(), "w+b");
  _resumeOffset = 0;
  _lastModified = clay::HttpDate::kYearOne;
  if (!_file) clay::LogError("cannot create the partial file {}: {}", temp, std::strerror(errno));
}

bool DownloadContent::Restart() {
  _resumeOffset = 0;
  if (!_file) return false;
  // This cuts the file beneath the stream's buffer, which works because Write flushes each time
  // and leaves nothing pending. Without the seek that follows, the next write would land at the
  // old offset and leave a gap of zeros.
  if (::ftruncate(fileno(_file), 0) != 0) return false;
  return std::fseek(_file, 0, SEEK_SET) == 0;
}

bool DownloadContent::Write(std::string_view bytes, std::string& problem) {
  if (!_file) {
    problem = fmt::format("the partial file {} is not open", TempFileFullName());
    return false;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size() || std::fflush(_file) != 0) {
    problem = fmt::format("cannot write {}: {}", TempFileFullName(), std::strerror(errno));
    return false;
  }
  return true;
}

std::string DownloadContent::DataMd5() const {
  // The digest is read through the file's path, so buffered bytes must reach the file first. An
  // exception while hashing is logged and gives an empty string.
  if (_file) std::fflush(_file);
  try {
    return Upper(clay::Md5FileHex(TempFileFullName()));
  } catch (const std::exception& e) {
    clay::LogError("{}", e.what());
    return {};
  }
}

void DownloadContent::DeletePartial() {
  if (_file) {
    std::fclose(_file);
    // With the handle gone, a later Close writes no trailer, and even in the Completed state it
    // finds no partial file and returns false.
    _file = nullptr;
  }
  std::error_code ec;
  fs::remove(TempFileFullName(), ec);
}

bool DownloadContent::Close() {
  // A repeated call does nothing and returns true, whatever the first one returned.
  if (_closed) return true;
  _closed = true;
  bool ok = true;
  if (_file) {
    if (State == emState::Failed && _hasResponse) {
      // A reply without Last-Modified is stored as 32 zeros, so the data can still be continued,
      // with year one as its date.
      std::string trailer = TrailerText(_responseLastModified.value_or(clay::HttpDate::kYearOne));
      // A full disk may refuse the trailer too; the next attempt then finds none and starts again.
      std::fwrite(trailer.data(), 1, trailer.size(), _file);
    }
    // fclose can report a late write error. That counts only for a completed file, which must be
    // whole before it is moved.
    ok = std::fclose(_file) == 0 || State != emState::Completed;
    _file = nullptr;
  }
  if (State != emState::Completed) return ok;
  std::error_code ec;
  std::string temp = TempFileFullName();
  if (!ok || !fs::exists(temp, ec)) return false;
  fs::remove(_fileFullName, ec);
  fs::rename(temp, _fileFullName, ec);
  if (ec) {
    clay::LogError("cannot move {} into place: {}", temp, ec.message());
    return false;
  }
  return true;
}

}  // namespace Tovaro::Orn
