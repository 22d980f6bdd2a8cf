#pragma once
// One file fetched over HTTP on a worker thread into its partial file (download_content.h), continuing
// an earlier attempt's partial file when the server says the file has not changed. Each attempt sends a
// GET with If-Modified-Since (the year 1 for a fresh file); a 304 leads to a ranged request for the rest.
// The time limit applies to the reply and to every read of the body, so a stalled body fails too.
//
//   auto d = std::make_shared<HttpAsyDownload>(baseUrl, false);
//   d->Start(root, "ui/map_12.7z", onBytes, onError, onBegin);   // handlers run on the worker
//
// Handlers run on the worker thread (Abort's error handler on the aborting thread), never under this
// download's lock, so their owners may take their own locks and call back into the download.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/thread_pool.h"

namespace clay {
class HttpTransfer;
}

namespace Tovaro::Orn {

class DownloadContent;

class HttpAsyDownload : public std::enable_shared_from_this<HttpAsyDownload> {
 public:
  enum class emErrorCode { None, Cancel, NoResponse, DownloadError, TimeOut, Abort, Md5 };
  static std::string_view ErrorName(emErrorCode code);

  using NotifyFn = std::function<void(HttpAsyDownload&, int64_t)>;
  using ErrorFn = std::function<void(HttpAsyDownload&)>;
  using BeginFn = std::function<void(int64_t)>;
  /// The digest the built-in manifest gives a bundle (for CheckMd5); null when it has none.
  using Md5Lookup = std::function<std::optional<std::string>(const std::string& bundleName)>;

  /// File names in URLs are escaped twice (slashes kept, escapes upper-case) instead of once, and partial
  /// files are never continued. Set on the main thread before downloads start.
  static inline std::atomic<bool> SpecialEscape{false};
  /// Checks every completed file against the built-in manifest's digest (through SetMd5Lookup).
  static inline std::atomic<bool> CheckMd5{false};
  static void SetMd5Lookup(Md5Lookup lookup);

  static constexpr int TIMEOUT_TIME = 300000;
  /// The limit in milliseconds for a reply and for each read; TIMEOUT_TIME unless changed (tests).
  static int TimeoutMs();
  static void SetTimeoutMs(int ms);

  /// The pool the transfers run on: a few threads, so three files at a time never wait for each other.
  static clay::ThreadPool& Workers();

  /// Unless `isSingleUrl`, a "/" is added to a URL that ends with neither "/" nor "\".
  HttpAsyDownload(std::string url, bool isSingleUrl);
  ~HttpAsyDownload();

  /// Starts an attempt, aborting one still running. `begin` gets the resume offset at once; `notify` each
  /// count of bytes written and 0 once after completion; `error` the failure.
  void Start(std::string root, std::string localFileName, NotifyFn notify, ErrorFn error, BeginFn begin);
  /// Ends a running attempt with Abort; the partial file stays for a later attempt.
  void Abort();
  void ClearCallback();
  /// When not empty, the completed file must have this digest (upper-case hex) before it takes its name.
  void SetExpectedMd5(std::string md5);
  /// When above 0, the whole file's size as the manifest gives it: a reply that announces more is refused,
  /// a body that runs past it is cut there, and a partial file already that long starts again. It also
  /// sets how long the whole transfer may take (OverallSeconds).
  void SetExpectedLength(int64_t bytes);
  /// The longest a whole transfer of `bytes` may take: the reply's time-out plus the time the slowest
  /// useful connection needs for the body. A body that trickles slower ends with TimeOut.
  static double OverallSeconds(int64_t bytes);
  /// The slowest transfer that still counts as one, in bytes a second.
  static constexpr int64_t kSlowestBytesPerSecond = 4 * 1024;

  const std::string& URL() const { return _url; }
  std::string Root() const;
  std::string LocalName() const;
  /// Root + "/" + LocalName; empty when either is empty.
  std::string FullName() const;
  /// The URL for a single-URL download, else the URL followed by the escaped local name.
  std::string DownloadUrl() const;
  bool IsDone() const { return _isDone.load(); }
  emErrorCode ErrorCode() const { return _errorCode.load(); }
  /// The whole file's expected size: 0 until a reply gives it, -1 when the reply states none.
  int64_t Length() const { return _length.load(); }
  /// Bytes received in this attempt.
  int64_t CompletedLength() const { return _completedLength.load(); }

  /// Blocks until the attempt has ended and its handlers have returned, or `maxSeconds` passed; tools and
  /// tests only.
  bool WaitForEnd(double maxSeconds) const;

  /// Escapes a file name for a URL twice, keeping its slashes and writing each doubled escape in upper
  /// case ("a b/ä" gives "a%2bb/%25C3%25A4"): the content servers read names escaped so.
  static std::string EscapeTwice(std::string_view name);

 private:
  struct Attempt;
  class Receiver;

  std::string DownloadUrlLocked() const;
  void Run(std::shared_ptr<Attempt> attempt);
  bool Transfer(const std::shared_ptr<Attempt>& attempt, bool resume, int& status, std::string& problem);
  /// Ends `attempt` (when it is still the current one) under the lock; false when it had already ended.
  bool EndLocked(const std::shared_ptr<Attempt>& attempt, emErrorCode code);
  void Fail(const std::shared_ptr<Attempt>& attempt, emErrorCode code, std::string_view message = {});
  /// Deletes the attempt's partial file: it can no longer be resumed.
  void RemovePartial(const std::shared_ptr<Attempt>& attempt);
  void Finish(const std::shared_ptr<Attempt>& attempt);
  /// The handlers of the ended attempt have returned.
  void Settle();

  std::string _url;
  bool _isSingleUrl;
  mutable std::mutex _lock;
  mutable std::condition_variable _ended;
  std::string _root;
  std::string _localName;
  std::string _expectedMd5;
  int64_t _expectedLength = 0;
  NotifyFn _notify;
  ErrorFn _error;
  std::shared_ptr<Attempt> _attempt;
  bool _settled = true;
  std::atomic<bool> _isDone{false};
  std::atomic<emErrorCode> _errorCode{emErrorCode::None};
  std::atomic<int64_t> _length{0};
  std::atomic<int64_t> _completedLength{0};
};

}  // namespace Tovaro::Orn
