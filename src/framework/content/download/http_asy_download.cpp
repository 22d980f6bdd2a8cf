/*
 * Start opens the partial file and queues Run on the worker pool. Run sends a conditional request
 * and, after a 304, a ranged one, while Receiver writes the accepted bodies to the partial file.
 * Finish then checks length and digest and closes the file as completed; failures go through Fail
 * instead. _lock guards the shared state, and an attempt's ended flag, set once under it, settles
 * whether the worker or an Abort ends the attempt. Handlers are called with the lock released, and
 * Settle comes after them to wake WaitForEnd.
 */
#include "framework/content/download/http_asy_download.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>

#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_date.h"
#include "engine/net/url.h"
#include "framework/content/common.h"
#include "framework/content/download/download_content.h"

namespace Tovaro::Orn {
namespace {

std::atomic<int> gTimeoutMs{HttpAsyDownload::TIMEOUT_TIME};

std::mutex& LookupMutex() {
  static std::mutex m;
  return m;
}
HttpAsyDownload::Md5Lookup& LookupFn() {
  static HttpAsyDownload::Md5Lookup fn;
  return fn;
}

}  // namespace

// One attempt: its partial file and its transfer. The worker keeps it; once it is no longer the
// download's current attempt, nothing it does reaches the download.
struct HttpAsyDownload::Attempt {
  std::unique_ptr<DownloadContent> content;
  std::shared_ptr<clay::HttpTransfer> transfer;
  // Set once, under the download's _lock; steps that find it set back out without touching the
  // file or the totals.
  bool ended = false;
};

// Takes one reply's body into the attempt's partial file.
class HttpAsyDownload::Receiver : public clay::HttpReceiver {
 public:
  Receiver(HttpAsyDownload& owner, std::shared_ptr<Attempt> attempt, bool resume)
      : _owner(owner), _attempt(std::move(attempt)), _resume(resume) {}

  int status = 0;
  bool accepted = false;
  /// The reply announced, or its body ran to, more than the expected length.
  bool oversize = false;
  std::string problem;

  // A first request accepts only a 200 and a ranged one only a 206; turning down anything else
  // keeps error pages out of the partial file.
  bool OnHead(const clay::HttpResponse& head) override {
    std::lock_guard lock(_owner._lock);
    if (_attempt->ended) return false;
    status = head.status;
    auto& content = *_attempt->content;
    int64_t offset = content.LastTimeCompletedLength();
    int64_t expected = _owner._expectedLength;
    // A 206 states only the length of the rest: 600 bytes kept and 400 announced make 1000. A
    // reply without a length stays at -1 and passes the check below.
    int64_t whole = head.contentLength < 0 ? -1 : head.contentLength + (head.status == 206 ? offset : 0);
    // Checked before the partial file is emptied, and only for replies that carry the file: an
    // error page's length says nothing about it.
    if (expected > 0 && whole > expected && (head.status == 200 || head.status == 206)) {
      oversize = true;
      problem = fmt::format("the reply announces {} bytes, more than the {} expected", whole, expected);
      return false;
    }
    if (!_resume && head.status == 200) {
      _owner._length = head.contentLength;
      content.SetResponse(head.LastModified());
      // The server's file is newer than the partial one: start over.
      if (offset > 0 && !content.Restart()) {
        problem = "cannot empty the partial file";
        return false;
      }
      accepted = true;
    } else if (_resume && head.status == 206) {
      _owner._length = head.contentLength < 0 ? -1 : head.contentLength + offset;
      content.SetResponse(head.LastModified());
      accepted = true;
    }
    return accepted;
  }

  bool OnData(std::string_view bytes) override {
    // Copied under the lock and called outside it. A copy already taken still runs after
    // ClearCallback has returned.
    NotifyFn notify;
    {
      std::lock_guard lock(_owner._lock);
      if (_attempt->ended || !accepted) return false;
      int64_t expected = _owner._expectedLength;
      // Kept bytes plus those of this attempt. With 600 kept, 300 received and 1000 expected, a
      // block of 100 is written, while one of 101 is refused whole.
      int64_t have = _attempt->content->LastTimeCompletedLength() + _owner._completedLength.load();
      if (expected > 0 && have + int64_t(bytes.size()) > expected) {
        // Cut at the expected size: what a server sends beyond it never reaches the disk.
        oversize = true;
        problem = fmt::format("the body runs past the {} bytes expected", expected);
        return false;
      }
      if (!_attempt->content->Write(bytes, problem)) return false;
      _owner._completedLength += int64_t(bytes.size());
      notify = _owner._notify;
    }
    if (notify) notify(_owner, int64_t(bytes.size()));
    return true;
  }

 private:
  HttpAsyDownload& _owner;
  std::shared_ptr<Attempt> _attempt;
  bool _resume;
};

std::string_view HttpAsyDownload::ErrorName(emErrorCode code) {
  switch (code) {
    case emErrorCode::None:
      return "None";
    case emErrorCode::Cancel:
      return "Cancel";
    case emErrorCode::NoResponse:
      return "NoResponse";
    case emErrorCode::DownloadError:
      return "DownloadError";
    case emErrorCode::TimeOut:
      return "TimeOut";
    case emErrorCode::Abort:
      return "Abort";
    case emErrorCode::Md5:
      return "Md5";
  }
  return "?";
}

void HttpAsyDownload::SetMd5Lookup(Md5Lookup lookup) {
  std::lock_guard lock(LookupMutex());
  LookupFn() = std::move(lookup);
}

int HttpAsyDownload::TimeoutMs() { return gTimeoutMs.load(); }
void HttpAsyDownload::SetTimeoutMs(int ms) { gTimeoutMs = ms > 0 ? ms : TIMEOUT_TIME; }

clay::ThreadPool& HttpAsyDownload::Workers() {
  // Never destroyed: a transfer still waiting on a socket at exit must not hold the process up.
  static auto* pool = new clay::ThreadPool(6, "download");
  return *pool;
}

HttpAsyDownload::HttpAsyDownload(std::string url, bool isSingleUrl)
    : _url(std::move(url)), _isSingleUrl(isSingleUrl) {
  if (!_isSingleUrl && !_url.ends_with('/') && !_url.ends_with('\\')) _url += '/';
}

HttpAsyDownload::~HttpAsyDownload() = default;

std::string HttpAsyDownload::Root() const {
  std::lock_guard lock(_lock);
  return _root;
}

std::string HttpAsyDownload::LocalName() const {
  std::lock_guard lock(_lock);
  return _localName;
}

std::string HttpAsyDownload::FullName() const {
  std::lock_guard lock(_lock);
  if (_root.empty() || _localName.empty()) return {};
  return _root + "/" + _localName;
}

std::string HttpAsyDownload::EscapeTwice(std::string_view name) { return Common::EscapeURL(name); }

std::string HttpAsyDownload::DownloadUrl() const {
  std::lock_guard lock(_lock);
  return DownloadUrlLocked();
}

std::string HttpAsyDownload::DownloadUrlLocked() const {
  if (_isSingleUrl) return _url;
  return _url + (SpecialEscape ? EscapeTwice(_localName) : clay::Url::Escape(_localName));
}

void HttpAsyDownload::SetExpectedMd5(std::string md5) {
  std::lock_guard lock(_lock);
  _expectedMd5 = std::move(md5);
}

void HttpAsyDownload::SetExpectedLength(int64_t bytes) {
  std::lock_guard lock(_lock);
  // 0 stands for unknown and turns the size checks and the overall deadline off.
  _expectedLength = std::max<int64_t>(0, bytes);
}

// With the default time-out of 300 seconds, 4096000 bytes add 1000 seconds, so the limit is 1300.
double HttpAsyDownload::OverallSeconds(int64_t bytes) {
  return TimeoutMs() / 1000.0 + double(std::max<int64_t>(0, bytes)) / double(kSlowestBytesPerSecond);
}

void HttpAsyDownload::ClearCallback() {
  std::lock_guard lock(_lock);
  _notify = nullptr;
  _error = nullptr;
}

// Returns true at once before the first Start, as _settled begins true; false means the time ran
// out first.
bool HttpAsyDownload::WaitForEnd(double maxSeconds) const {
  std::unique_lock lock(_lock);
  return _ended.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return _settled; });
}

// Separate from _isDone, which turns true before the closing handlers run. The flag changes under
// the lock so that a waiter cannot miss it between its test and its sleep.
void HttpAsyDownload::Settle() {
  {
    std::lock_guard lock(_lock);
    _settled = true;
  }
  _ended.notify_all();
}

void HttpAsyDownload::Start(std::string root, std::string localFileName, NotifyFn notify, ErrorFn error,
                            BeginFn begin) {
  // Comes before the lock is taken, because Abort takes it too, and before the new handlers are
  // stored, so the old attempt's error goes to the old handler.
  Abort();
  auto attempt = std::make_shared<Attempt>();
  int64_t offset = 0;
  {
    std::lock_guard lock(_lock);
    _root = std::move(root);
    _localName = std::move(localFileName);
    _notify = std::move(notify);
    _error = std::move(error);
    _isDone = false;
    _settled = false;
    _errorCode = emErrorCode::None;
    _length = 0;
    _completedLength = 0;
    attempt->content =
        std::make_unique<DownloadContent>(_root + "/" + _localName, false, SpecialEscape.load());
    offset = attempt->content->LastTimeCompletedLength();
    // Equality counts as well: with 1000 bytes held of 1000, a range from offset 1000 lies past
    // the last byte, 999.
    if (_expectedLength > 0 && offset >= _expectedLength) {
      // Nothing is left to ask for: a partial file this long cannot be resumed, only begun again.
      clay::LogWarning("the partial file of {} holds {} bytes of the {} expected; it starts again",
                       _localName, offset, _expectedLength);
      // Destroyed before its successor is made, so two objects never work on the same partial file
      // at once.
      attempt->content.reset();
      attempt->content = std::make_unique<DownloadContent>(_root + "/" + _localName, true, true);
      offset = 0;
    }
    _attempt = attempt;
  }
  // Called on the starting thread before the work is queued, so the resume offset arrives ahead of
  // this attempt's first notify.
  if (begin) begin(offset);
  // The queued work keeps the download alive until Run returns. The object must be owned by a
  // shared_ptr, or this throws.
  auto self = shared_from_this();
  Workers().Submit([self, attempt] { self->Run(attempt); });
}

void HttpAsyDownload::Abort() {
  std::shared_ptr<Attempt> attempt;
  {
    std::lock_guard lock(_lock);
    attempt = _attempt;
    // Nothing is running: the download just counts as done, without a new error code or an error
    // handler call.
    if (!attempt || attempt->ended) {
      _isDone = true;
      return;
    }
    if (attempt->transfer) attempt->transfer->Abort();
  }
  // Fail takes _lock itself. It ends the attempt without waiting for the worker, which finds ended
  // set and backs out.
  Fail(attempt, emErrorCode::Abort);
}

// True when the reply was accepted and its body arrived without an error. False leaves two cases:
// the attempt has already ended, or the reply was turned down and Run decides by status.
bool HttpAsyDownload::Transfer(const std::shared_ptr<Attempt>& attempt, bool resume, int& status,
                               std::string& problem) {
  clay::HttpRequest request;
  std::shared_ptr<clay::HttpTransfer> transfer;
  {
    std::lock_guard lock(_lock);
    if (attempt->ended) return false;
    request.url = DownloadUrlLocked();
    request.keepAlive = false;
    double limit = TimeoutMs() / 1000.0;
    request.stallSeconds = limit;
    request.connectSeconds = std::min(limit, 15.0);
    // A whole transfer has a deadline too, so a body that trickles in never holds a download for ever.
    if (_expectedLength > 0) request.timeoutSeconds = OverallSeconds(_expectedLength);
    if (resume)
      request.rangeFrom = attempt->content->LastTimeCompletedLength();
    else
      request.ifModifiedSince = attempt->content->LastModified();
    // Made and stored under the lock that covers the ended test, so an Abort either finds this
    // transfer to stop or has already ended the attempt.
    transfer = std::make_shared<clay::HttpTransfer>(request);
    attempt->transfer = transfer;
  }
  Receiver receiver(*this, attempt, resume);
  // Blocks for the whole transfer and must run unlocked, since the receiver takes _lock for the
  // head and each block.
  clay::HttpResponse reply = transfer->Run(&receiver);
  status = reply.status;
  problem = receiver.problem.empty() ? reply.errorText : receiver.problem;
  switch (reply.error) {
    case clay::HttpError::None:
      break;
    case clay::HttpError::Aborted:
      Fail(attempt, emErrorCode::Abort);
      return false;
    case clay::HttpError::Timeout:
    case clay::HttpError::Stalled:
      clay::LogWarning("超时响应：{}", request.url);
      Fail(attempt, emErrorCode::TimeOut, problem);
      return false;
    case clay::HttpError::Refused:
    case clay::HttpError::Resolve:
    case clay::HttpError::Connect:
    case clay::HttpError::Tls:
      Fail(attempt, emErrorCode::NoResponse, problem);
      return false;
    case clay::HttpError::Transfer:
      Fail(attempt, emErrorCode::DownloadError, problem);
      return false;
    case clay::HttpError::Receiver:
      if (receiver.oversize) {
        // Not the file the manifest names: what was kept of it cannot be resumed.
        RemovePartial(attempt);
        // Comes after RemovePartial, which does nothing once the attempt has ended and its content
        // is gone.
        Fail(attempt, emErrorCode::DownloadError, problem);
        return false;
      }
      // A reply we turned down (a 304 to the first request) is not a failure by itself.
      if (!receiver.accepted) break;
      Fail(attempt, emErrorCode::DownloadError, problem);
      return false;
  }
  return receiver.accepted;
}

void HttpAsyDownload::Run(std::shared_ptr<Attempt> attempt) {
  int status = 0;
  std::string problem;
  bool ok = Transfer(attempt, false, status, problem);
  {
    std::lock_guard lock(_lock);
    if (attempt->ended) return;
  }
  if (!ok && status == 304) {
    // Unchanged since the partial file was stored: ask for the rest.
    ok = Transfer(attempt, true, status, problem);
    {
      std::lock_guard lock(_lock);
      if (attempt->ended) return;
    }
    if (!ok) {
      // A server that refuses the rest (416, say) or sends the whole file again never will send it: the
      // partial file goes, and the next attempt starts from the beginning. A server error may pass.
      if (status == 200 || (status >= 400 && status < 500)) RemovePartial(attempt);
      Fail(attempt, status == 304 ? emErrorCode::Abort : emErrorCode::NoResponse,
           fmt::format("HTTP {} to the request for the rest", status));
      return;
    }
  } else if (!ok) {
    Fail(attempt, emErrorCode::NoResponse, fmt::format("HTTP {}", status));
    return;
  }
  Finish(attempt);
}

void HttpAsyDownload::Finish(const std::shared_ptr<Attempt>& attempt) {
  emErrorCode failure = emErrorCode::None;
  std::string message;
  NotifyFn notify;
  std::string name;
  {
    std::lock_guard lock(_lock);
    if (attempt->ended) return;
    auto& content = *attempt->content;
    int64_t length = _length.load();
    int64_t have = content.LastTimeCompletedLength() + _completedLength.load();
    name = _localName;
    // A length of 0 or -1 gives nothing to compare with. For 600 kept bytes, 350 received and a
    // length of 1000, 950 falls short and the attempt fails, but the partial file is not deleted
    // here.
    if (length >= 1 && have != length) {
      failure = emErrorCode::DownloadError;
      message = fmt::format("the body ended after {} of {} bytes", have, length);
    } else {
      std::optional<std::string> wanted;
      if (!_expectedMd5.empty()) wanted = _expectedMd5;
      if (!wanted && CheckMd5) {
        size_t cut = name.rfind('_');
        std::lock_guard lookupLock(LookupMutex());
        // ui/map_12.7z is looked up as ui/map; a name without an underscore finds no digest and
        // fails. The lookup runs under _lock and LookupMutex, so it must not call this download's
        // locking methods or SetMd5Lookup.
        if (cut != std::string::npos && LookupFn()) wanted = LookupFn()(name.substr(0, cut));
        if (!wanted) {
          failure = emErrorCode::DownloadError;
          message = "the manifest has no digest for it";
        }
      }
      if (failure == emErrorCode::None && wanted && content.DataMd5() != *wanted) {
        clay::LogError("{}md5 不匹配，下载失败", name);
        // Bytes with a wrong digest must not serve as the start of a resumed file.
        content.DeletePartial();
        failure = emErrorCode::Md5;
      }
      if (failure == emErrorCode::None) {
        content.State = DownloadContent::emState::Completed;
        if (!content.Close()) {
          failure = emErrorCode::DownloadError;
          message = "the finished file could not take its name";
        } else {
          // Set under the same lock as Close, so an Abort arriving now finds the attempt ended and
          // cannot turn a finished file into a failure.
          attempt->ended = true;
          attempt->content.reset();
          attempt->transfer.reset();
          _isDone = true;
          notify = _notify;
        }
      }
    }
  }
  if (failure != emErrorCode::None) {
    Fail(attempt, failure, message);
    return;
  }
  clay::LogInfo("{} 下载完成", name);
  if (notify) notify(*this, 0);
  Settle();
}

void HttpAsyDownload::RemovePartial(const std::shared_ptr<Attempt>& attempt) {
  std::lock_guard lock(_lock);
  if (attempt->ended || !attempt->content) return;
  attempt->content->DeletePartial();
}

bool HttpAsyDownload::EndLocked(const std::shared_ptr<Attempt>& attempt, emErrorCode code) {
  if (attempt->ended || attempt != _attempt) return false;
  attempt->ended = true;
  if (attempt->content) {
    attempt->content->State = DownloadContent::emState::Failed;
    attempt->content->Close();
    attempt->content.reset();
  }
  _errorCode = code;
  _isDone = true;
  return true;
}

void HttpAsyDownload::Fail(const std::shared_ptr<Attempt>& attempt, emErrorCode code,
                           std::string_view message) {
  ErrorFn error;
  std::string name;
  {
    std::lock_guard lock(_lock);
    // Abort and the worker can both arrive here; only the one that ends the attempt goes on, so
    // the error handler runs at most once per attempt.
    if (!EndLocked(attempt, code)) return;
    error = _error;
    name = _localName;
  }
  if (!message.empty())
    clay::LogWarning("HttpAsyDownload - \"{}\" download failed!\nMessage:{}", name, message);
  clay::LogInfo("{} 下载失败,失败Code:{}", name, ErrorName(code));
  if (error) error(*this);
  Settle();
}

}  // namespace Tovaro::Orn
