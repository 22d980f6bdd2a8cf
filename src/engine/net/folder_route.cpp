/*
 * Answers a request for a file below a route's folder, as a whole, as one byte range, or with a
 * refusal. The target is cut down to a relative name and decoded, checked as text, then resolved
 * by the file system and checked again, since a symlink can lead elsewhere. The open descriptor
 * then supplies the size, the time and later the body. The body is not read here: the reply
 * carries a function that reads it in chunks, and that function shares ownership of the
 * descriptor.
 */
#include "engine/net/folder_route.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "engine/net/http_date.h"
#include "engine/net/url.h"

namespace clay {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;

// Both ends are inclusive, so the length is last - first + 1; an empty file is written as 0 to -1,
// which gives 0.
struct ByteRange {
  int64_t first = 0, last = 0;
};

enum class RangeKind { Whole, Part, Unsatisfiable };

// One range of "bytes=first-last", "bytes=first-" or "bytes=-suffix". A list of ranges, or a header
// that does not read, is answered with the whole file, as RFC 9110 allows.
RangeKind ReadRange(std::string_view header, int64_t size, ByteRange& out) {
  if (!header.starts_with("bytes=") || header.find(',') != std::string_view::npos) return RangeKind::Whole;
  header.remove_prefix(6);
  size_t dash = header.find('-');
  if (dash == std::string_view::npos) return RangeKind::Whole;
  auto number = [](std::string_view text, int64_t& value) {
    // Digits are checked first because from_chars would take a minus sign and would stop quietly
    // at trailing text. A number too large for int64_t fails too, and the header then counts as
    // unreadable.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit((unsigned char)c); }))
      return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
  };
  std::string_view firstText = header.substr(0, dash), lastText = header.substr(dash + 1);
  int64_t first = 0, last = 0;
  if (firstText.empty()) {
    if (!number(lastText, last)) return RangeKind::Whole;
    if (last == 0 || size == 0) return RangeKind::Unsatisfiable;
    // The suffix form counts from the end: the last 500 of 1200 bytes are 700 to 1199. A suffix
    // longer than the file is clamped to start at 0.
    out = {std::max<int64_t>(0, size - last), size - 1};
    return RangeKind::Part;
  }
  if (!number(firstText, first)) return RangeKind::Whole;
  if (lastText.empty()) {
    last = size - 1;
  } else if (!number(lastText, last) || last < first) {
    return RangeKind::Whole;
  }
  // With an open end in an empty file last is -1, but first is at least 0 and so this test catches
  // it before a range is written.
  if (first >= size) return RangeKind::Unsatisfiable;
  out = {first, std::min(last, size - 1)};
  return RangeKind::Part;
}

// Compares whole path components, so a root ending in "pack" does not match a sibling "pack2", as
// a string prefix would. Both paths must be canonical.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& root) {
  auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return rootEnd == root.end();
}

// Refuses what could name a file outside the folder before the file system is asked.
bool IsSafeRelative(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = std::min(relative.find('/', start), relative.size());
    // Only a whole segment counts: "a/../b" is refused, while "a..b" is an ordinary name.
    if (relative.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

HttpReply Refuse(int status, std::string text) { return HttpReply::Text(status, std::move(text) + "\n"); }

}  // namespace

std::string ContentTypeFor(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == ".json") return "application/json";
  if (extension == ".txt" || extension == ".cfg") return "text/plain; charset=utf-8";
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".ogg") return "audio/ogg";
  return "application/octet-stream";
}

HttpReply ServeFromFolder(const FolderRoute& route, const HttpServerRequest& request) {
  std::string_view rawPath = request.target;
  // The query is cut off before decoding, so an escaped question mark stays part of the file name.
  rawPath = rawPath.substr(0, rawPath.find('?'));
  rawPath.remove_prefix(std::min(route.prefix.size(), rawPath.size()));
  std::string relative = Url::DecodePath(rawPath);
  if (route.options.namesEscapedTwice) relative = Url::Unescape(relative);
  if (relative.empty()) return Refuse(404, "folders are not listed; ask for a file");
  if (!IsSafeRelative(relative)) return Refuse(403, fmt::format("'{}' leaves the served folder", relative));

  std::error_code ec;
  auto file = std::filesystem::canonical(route.root / relative, ec);
  if (ec) return Refuse(404, fmt::format("no file '{}'", relative));
  if (!IsInside(file, route.root))
    return Refuse(403, fmt::format("'{}' leads out of the served folder", relative));

  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    return Refuse(404, fmt::format("no file '{}'", relative));
  }
  // The deleter closes the descriptor when the last holder goes, which also covers the early 304
  // and 416 returns below. Copies of the stream function share this one handle.
  auto handle = std::shared_ptr<int>(new int(fd), [](int* p) {
    ::close(*p);
    delete p;
  });
  int64_t size = info.st_size;
  // HTTP dates carry whole seconds, so the fraction is dropped; otherwise a file would seem newer
  // than the date sent for it.
  int64_t modified = info.st_mtim.tv_sec;

  HttpReply reply;
  reply.contentType = ContentTypeFor(file);
  reply.headers.push_back({"Last-Modified", HttpDate::Format(modified)});
  reply.headers.push_back({"Accept-Ranges", "bytes"});

  if (auto since = request.Header("If-Modified-Since")) {
    auto time = HttpDate::Parse(*since);
    // A date that does not parse is ignored and the file is sent. A match is answered before Range
    // is looked at.
    if (time && modified <= *time) {
      reply.status = 304;
      return reply;
    }
  }

  ByteRange range{0, size - 1};
  if (auto header = request.Header("Range")) {
    switch (ReadRange(*header, size, range)) {
      case RangeKind::Whole:
        range = {0, size - 1};
        break;
      case RangeKind::Part:
        reply.status = 206;
        reply.headers.push_back(
            {"Content-Range", fmt::format("bytes {}-{}/{}", range.first, range.last, size)});
        break;
      case RangeKind::Unsatisfiable: {
        HttpReply refused = Refuse(416, fmt::format("'{}' has {} bytes", relative, size));
        refused.headers.push_back({"Content-Range", fmt::format("bytes */{}", size)});
        return refused;
      }
    }
  }

  reply.streamLength = range.last - range.first + 1;
  reply.stream = [handle, range](HttpBodyWriter& writer) {
    std::string buffer(kChunkBytes, '\0');
    for (int64_t at = range.first; at <= range.last;) {
      size_t want = size_t(std::min<int64_t>(int64_t(buffer.size()), range.last + 1 - at));
      // pread takes its own offset and leaves the descriptor's position alone. A short read is
      // fine: at moves on by what came, and the loop asks for the rest.
      ssize_t got = ::pread(*handle, buffer.data(), want, off_t(at));
      if (got <= 0) return false;  // the file shrank or broke: cut the reply rather than send a wrong one
      if (!writer.Write(std::string_view(buffer.data(), size_t(got)))) return false;
      at += got;
    }
    return true;
  };
  return reply;
}

}  // namespace clay
