/*
 * Runs an HTTP request to its end on the calling thread, with libcurl doing the transfer. Run
 * checks the address, sets up a CurlRun and drives curl in a loop; curl calls back into the
 * CurlRun, which fills the response or feeds the receiver and can stop the transfer by what it
 * returns. Abort may come from another thread: it sets an atomic flag and wakes the loop through a
 * handle guarded by a mutex. Failures come back as an HttpError in the response. The host map is
 * shared by all transfers and has its own mutex.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/net/http_date.h"
#include "engine/net/network.h"
#include "engine/net/url.h"

namespace clay {
namespace {

// How long a transfer waits on its sockets before it looks at its abort flag and stall limit again. Abort
// also wakes it at once; this only bounds the stall check.
constexpr long kPollMilliseconds = 20;

// Global set-up has to precede other curl use, so Run and CheckUrl both call this first; call_once
// lets threads race here and still run it once.
void InitCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

struct HostTarget {
  std::string address;
  int port = 0;
};

// Guards gHosts, which is read by running transfers and changed by the Http functions. Keys are
// stored in lower case, so look-ups must lower the name as well.
std::mutex gHostMutex;
std::map<std::string, HostTarget, std::less<>> gHosts;

bool IsMapped(std::string_view host) {
  std::lock_guard lock(gHostMutex);
  return gHosts.find(Lower(host)) != gHosts.end();
}

// Owns the curl URL handle and frees it in the destructor. Pass it by reference: a copy would free
// the same handle twice.
struct ParsedUrl {
  CURLU* handle = curl_url();
  std::string scheme, host;
  ~ParsedUrl() { curl_url_cleanup(handle); }
};

std::string GetPart(CURLU* handle, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || !text) return {};
  std::string out(text);
  curl_free(text);
  return out;
}

// The policy lives here, in front of every socket: what is refused never reaches a resolver.
std::string CheckParsed(std::string_view url, ParsedUrl& parsed) {
  if (!parsed.handle) return "out of memory while reading the address";
  std::string text(url);
  // With no flags curl does not guess a missing scheme, so a bare "host/path" is refused here.
  if (curl_url_set(parsed.handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
    return "not a valid http or https address; write it as http://host/path or https://host/path";
  parsed.scheme = Lower(GetPart(parsed.handle, CURLUPART_SCHEME));
  parsed.host = GetPart(parsed.handle, CURLUPART_HOST);
  if (parsed.scheme == "https") return {};
  if (parsed.scheme != "http")
    return fmt::format("the scheme '{}' is not supported; use https", parsed.scheme);
  if (Url::IsLoopbackHost(parsed.host) || IsMapped(parsed.host)) return {};
  return fmt::format(
      "plain HTTP to '{}' refused: only this machine (localhost, 127.0.0.0/8, ::1) or a host mapped with "
      "Http::MapHost may be reached without TLS; use an https:// address",
      parsed.host);
}

// Rounds up because curl reads 0 as "not set": 0.0004 s becomes 1 ms and not 0. Zero or negative
// seconds give 0 on purpose, which for the total timeout means no limit.
long Milliseconds(double seconds) { return seconds > 0 ? long(std::ceil(seconds * 1000)) : 0; }

HttpError ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpError::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpError::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpError::Resolve;
    case CURLE_COULDNT_CONNECT:
      return HttpError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpError::Tls;
    // Stalls end with this code too, since both stop the transfer from the progress callback. Run
    // tells them apart by the stalled flag before it comes to this mapping.
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpError::Aborted;
    // curl reports this when the write callback takes fewer bytes than it was given, which is how
    // OnBody stops a transfer.
    case CURLE_WRITE_ERROR:
      return HttpError::Receiver;
    default:
      return HttpError::Transfer;
  }
}

}  // namespace

// Returns the first match; when a header is repeated, the later values have to be read from the
// list itself.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  for (auto& header : headers) {
    if (EqualsIgnoringCase(header.name, name)) return header.value;
  }
  return std::nullopt;
}

std::string_view HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None:
      return "None";
    case HttpError::Refused:
      return "Refused";
    case HttpError::Resolve:
      return "Resolve";
    case HttpError::Connect:
      return "Connect";
    case HttpError::Tls:
      return "Tls";
    case HttpError::Timeout:
      return "Timeout";
    case HttpError::Stalled:
      return "Stalled";
    case HttpError::Aborted:
      return "Aborted";
    case HttpError::Transfer:
      return "Transfer";
    case HttpError::Receiver:
      return "Receiver";
  }
  return "Unknown";
}

std::optional<int64_t> HttpResponse::LastModified() const {
  auto text = Header("Last-Modified");
  return text ? HttpDate::Parse(*text) : std::nullopt;
}

// The part of a running transfer that Abort may touch. multi is set only while the loop in Run is
// using it; the mutex keeps Run from cleaning it up during a wake-up call.
struct HttpTransfer::Link {
  std::mutex mutex;
  CURLM* multi = nullptr;
};

namespace {

// One run of a transfer: the curl handles and what the callbacks gather.
struct CurlRun {
  // These references point into the HttpTransfer and into Run's local response, so a CurlRun must
  // not outlive that call.
  const HttpRequest& request;
  HttpReceiver* receiver;
  HttpResponse& response;
  std::atomic<int64_t>& received;
  std::atomic<int64_t>& expected;
  const std::atomic<bool>& aborted;

  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_slist* connectTo = nullptr;
  // curl writes its message here during the transfer. It stays empty when curl has nothing to add,
  // and Run then falls back to the generic text for the code.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool headDelivered = false;
  bool receiverStopped = false;
  bool stalled = false;
  // Starts at -1, a sum that cannot occur, so the first progress call sets the starting time for
  // the stall check.
  curl_off_t lastActivity = -1;
  curl_off_t lastChangeMicroseconds = 0;

  ~CurlRun() {
    // The easy handle goes first, because curl keeps pointers to these lists and does not copy
    // them.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_slist_free_all(connectTo);
  }

  // Shows the receiver the head once, before the first body bytes. Waiting until then means that
  // headers of interim or redirect replies have already been dropped.
  bool DeliverHead() {
    if (headDelivered) return true;
    headDelivered = true;
    if (receiver && !receiver->OnHead(response)) {
      receiverStopped = true;
      return false;
    }
    return true;
  }

  void OnHeaderLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
      // A new status line: an interim 100 or a redirect came first, and its headers are not the reply's.
      response.headers.clear();
      response.contentLength = -1;
      expected.store(-1);
      size_t space = line.find(' ');
      if (space != std::string_view::npos && line.size() >= space + 4) {
        // In "HTTP/1.1 404 Not Found" the space is at 8, so the status is read from 9 to 11 and
        // the reason starts at 13. "HTTP/2 200" has no reason, which leaves it empty.
        std::from_chars(line.data() + space + 1, line.data() + space + 4, response.status);
        response.reason = space + 5 <= line.size() ? std::string(line.substr(space + 5)) : std::string();
      }
      return;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string_view name = line.substr(0, colon), value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    response.headers.push_back({std::string(name), std::string(value)});
    if (EqualsIgnoringCase(name, "Content-Length")) {
      // Stays -1, meaning unknown, if the value does not start with a number.
      int64_t length = -1;
      std::from_chars(value.data(), value.data() + value.size(), length);
      response.contentLength = length;
      expected.store(length);
    }
  }

  size_t OnBody(const char* data, size_t size) {
    // Returning 0 for a block that holds bytes makes curl end the transfer with a write error.
    if (!DeliverHead()) return 0;
    if (receiver) {
      if (!receiver->OnData(std::string_view(data, size))) {
        receiverStopped = true;
        return 0;
      }
    } else {
      response.body.append(data, size);
    }
    // Counted after the receiver has accepted the block, so a refused block is not part of the
    // total. The atomic copy can be read while the transfer runs.
    response.bytesReceived += int64_t(size);
    received.store(response.bytesReceived);
    return size;
  }

  int OnProgress(curl_off_t downloaded, curl_off_t uploaded) {
    if (aborted.load()) return 1;
    if (request.stallSeconds <= 0) return 0;
    // curl's own transfer clock, which it advances on every pass over the transfer.
    curl_off_t now = 0;
    curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &now);
    // Upload counts as activity as well, so a long request body does not look like a stall while
    // it is still moving.
    curl_off_t activity = downloaded + uploaded;
    if (activity != lastActivity) {
      lastActivity = activity;
      lastChangeMicroseconds = now;
    } else if (double(now - lastChangeMicroseconds) > request.stallSeconds * 1e6) {
      stalled = true;
      return 1;
    }
    return 0;
  }

  static size_t HeaderCallback(char* data, size_t size, size_t count, void* user) {
    static_cast<CurlRun*>(user)->OnHeaderLine(std::string_view(data, size * count));
    return size * count;
  }
  static size_t WriteCallback(char* data, size_t size, size_t count, void* user) {
    return static_cast<CurlRun*>(user)->OnBody(data, size * count);
  }
  static int ProgressCallback(void* user, curl_off_t, curl_off_t downloaded, curl_off_t,
                              curl_off_t uploaded) {
    return static_cast<CurlRun*>(user)->OnProgress(downloaded, uploaded);
  }

  void Configure(CURLU* url) {
    curl_easy_setopt(easy, CURLOPT_CURLU, url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would be a hazard in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "clay-http/1");
    // Certificates are always checked; there is no switch to turn that off.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (request.followRedirects) {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
      // A redirect may lead only to https, even when the first address was plain HTTP to this
      // machine.
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));

    if (request.method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
      // Changes just the method word. The body is still set through the POST fields below, so a
      // PUT with a body goes out as PUT.
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (!request.body.empty() || request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      // curl does not copy this buffer; it reads from request.body during the transfer. The size
      // is given explicitly, so a body may contain zero bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.rangeFrom >= 0)
      curl_easy_setopt(easy, CURLOPT_RANGE, fmt::format("{}-", request.rangeFrom).c_str());

    for (auto& header : request.headers)
      headers = curl_slist_append(headers, fmt::format("{}: {}", header.name, header.value).c_str());
    if (request.ifModifiedSince)
      headers = curl_slist_append(
          headers, fmt::format("If-Modified-Since: {}", HttpDate::Format(*request.ifModifiedSince)).c_str());
    if (!request.keepAlive) headers = curl_slist_append(headers, "Connection: close");
    // A body goes at once; waiting for "100 Continue" would cost a second with servers that never send it.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    {
      std::lock_guard lock(gHostMutex);
      // Entries have the form host:port:address:port. The empty second field matches every port of
      // the host. Only the connection is redirected: the Host header and the name checked by TLS
      // stay those of the URL.
      for (auto& [name, target] : gHosts)
        connectTo =
            curl_slist_append(connectTo, fmt::format("{}::{}:{}", name, target.address, target.port).c_str());
    }
    if (connectTo) curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo);

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &ProgressCallback);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and without them neither the abort flag nor the stall
    // limit would be checked inside curl.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  }
};

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : _request(std::move(request)), _link(std::make_unique<Link>()) {}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Abort() {
  // The flag is set before the lock is taken. If Run has not published its handle yet, there is
  // nothing to wake, but the loop reads the flag before its first pass.
  _aborted.store(true);
  std::lock_guard lock(_link->mutex);
  if (_link->multi) curl_multi_wakeup(_link->multi);
}

HttpResponse HttpTransfer::Run(HttpReceiver* receiver) {
  HttpResponse response;
  // Fills in the error and returns the response with what has been gathered so far, so a failed
  // transfer can still carry a status, headers and part of a body.
  auto fail = [&](HttpError error, std::string_view why) {
    response.error = error;
    response.errorText = fmt::format("{} {}: {}", _request.method, _request.url, why);
    return response;
  };
  // The exchange lets one caller through even when two threads call Run at once.
  if (_started.exchange(true))
    return fail(HttpError::Refused, "already run; make a new HttpTransfer for each request");
  if (_aborted.load()) return fail(HttpError::Aborted, "aborted before it started");
  if (Network::Reachability() == Reachability::None)
    return fail(HttpError::Refused, "no network (reachability is none)");
  InitCurl();
  // Declared before the session so that it is destroyed after it: the easy handle refers to this
  // URL handle.
  ParsedUrl url;
  if (std::string why = CheckParsed(_request.url, url); !why.empty()) return fail(HttpError::Refused, why);

  CurlRun session{_request, receiver, response, _received, _expected, _aborted};
  session.easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!session.easy || !multi) {
    if (multi) curl_multi_cleanup(multi);
    return fail(HttpError::Transfer, "out of memory while setting up the transfer");
  }
  session.Configure(url.handle);
  curl_multi_add_handle(multi, session.easy);
  {
    std::lock_guard lock(_link->mutex);
    _link->multi = multi;
  }

  // The multi interface, driven here, lets Abort wake the wait and keeps curl's clock moving for the stall
  // check while no byte arrives.
  int running = 1;
  bool abortedHere = false;
  for (;;) {
    if (_aborted.load()) {
      abortedHere = true;
      break;
    }
    if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0) break;
    if (curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) break;
  }
  {
    std::lock_guard lock(_link->mutex);
    // Withdrawn under the lock before the cleanup below, so a late Abort finds null and skips the
    // wake-up.
    _link->multi = nullptr;
  }
  CURLcode result = CURLE_OK;
  int left = 0;
  // The result has to be read before the easy handle is removed, since removal discards its
  // pending message.
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  long status = 0;
  curl_easy_getinfo(session.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status > 0) response.status = int(status);
  curl_multi_remove_handle(multi, session.easy);
  curl_multi_cleanup(multi);

  // The order matters: an abort or a stall also shows up as a curl error, and a receiver's stop as
  // a write error, so the specific causes are tested before the general code.
  if (abortedHere || (result == CURLE_ABORTED_BY_CALLBACK && !session.stalled))
    return fail(HttpError::Aborted, "aborted");
  if (session.stalled)
    return fail(HttpError::Stalled,
                fmt::format("no byte arrived for {} s (the stall limit)", _request.stallSeconds));
  if (session.receiverStopped) return fail(HttpError::Receiver, "the receiver stopped the transfer");
  // An HTTP status such as 404 is not an error here; the reply is returned with error left unset.
  if (result != CURLE_OK)
    return fail(ErrorOf(result), session.errorBuffer[0] ? session.errorBuffer : curl_easy_strerror(result));
  if (response.status == 0) return fail(HttpError::Transfer, "no reply");
  // A reply without a body reaches the receiver too, so it always sees the head.
  if (!session.DeliverHead()) return fail(HttpError::Receiver, "the receiver stopped the transfer");
  return response;
}

HttpResponse Http::Fetch(HttpRequest request) { return HttpTransfer(std::move(request)).Run(); }

void Http::MapHost(std::string name, std::string address, int port) {
  if (!Url::IsLoopbackHost(address))
    throw std::invalid_argument(fmt::format(
        "Http::MapHost: '{}' may only be mapped to this machine (127.0.0.1, ::1 or localhost), not '{}'",
        name, address));
  if (port < 1 || port > 65535)
    throw std::invalid_argument(
        fmt::format("Http::MapHost: port {} for '{}' is outside 1..65535", port, name));
  // An IPv6 address needs brackets, because colons separate the fields of the connect entry: "::1"
  // becomes "[::1]".
  if (address.find(':') != std::string::npos && address.front() != '[') address = "[" + address + "]";
  std::lock_guard lock(gHostMutex);
  gHosts[Lower(name)] = {std::move(address), port};
}

void Http::UnmapHost(std::string_view name) {
  std::lock_guard lock(gHostMutex);
  gHosts.erase(Lower(name));
}

void Http::ClearHostMap() {
  std::lock_guard lock(gHostMutex);
  gHosts.clear();
}

// Applies the same policy as Run without opening a connection. The answer depends on the host map
// at the time of the call.
std::string Http::CheckUrl(std::string_view url) {
  InitCurl();
  ParsedUrl parsed;
  return CheckParsed(url, parsed);
}

}  // namespace clay
