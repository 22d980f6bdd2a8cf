/*
 * Sends one POST to the product's server and turns the outcome into one success or failure
 * callback. The constructors prepare a JSON or form body and hand it to Start, which adds the
 * native layer's headers and sends at once. The owner must then poll keepWaiting each frame, since
 * completion and timeout are noticed only there; it passes the result to OnResponse or OnFail.
 * `_req` marks a request in progress and is emptied when that ends. Bodies and replies are logged
 * with their values masked.
 */
#include "product/server/kq_server_data_exchange.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "framework/core/io/path_util.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/nilo_android.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

constexpr const char* kRequestLog = "请求kq服务器：";
constexpr const char* kBodyLog = "发送内容";
constexpr const char* kMask = "***";
/// Nested JSON text in the phone's header reply is unwrapped this deep at most.
constexpr int kMaxHeaderDecodes = 8;

// Copies the structure and the keys but replaces each value, numbers and booleans included:
// {"id":7,"tags":["a",null]} becomes {"id":"***","tags":["***",null]}. Nulls are kept, so the log
// still shows which members were empty.
Orn::KQJsonPtr MaskValue(const Orn::KQJsonObject& v) {
  if (auto* dict = v.AsDictionary()) {
    auto out = std::make_shared<Orn::KQJsonDict>();
    for (auto& [key, value] : *dict) out->emplace_back(key, value ? MaskValue(*value) : nullptr);
    return std::make_shared<Orn::KQJsonObject>(out);
  }
  if (auto* list = v.AsList()) {
    auto out = std::make_shared<Orn::KQJsonList>();
    for (auto& value : *list) out->push_back(value ? MaskValue(*value) : nullptr);
    return std::make_shared<Orn::KQJsonObject>(out);
  }
  if (v.IsNull()) return std::make_shared<Orn::KQJsonObject>();
  return std::make_shared<Orn::KQJsonObject>(std::string(kMask));
}

std::string MaskForm(const KQServerDataExchange::FormData& form) {
  std::string out;
  for (auto& [key, value] : form) {
    if (!out.empty()) out += '&';
    out += clay::Url::Escape(key) + "=" + kMask;
  }
  return out;
}

}  // namespace

// Passes true only for a debug build outside the editor; a debug run in the editor gets the same
// server as a release build.
std::string KQServerDataExchange::ServerBaseUrl() {
  return GetServerBaseUrl(Orn::BasicEntry::Ins().IsDebugBuild() && !NiloAndroid::InEditor());
}

// Gives 1 off Android, 3 for channel A005 and 2 for other Android channels, including one whose
// lookup raises invalid_argument.
int KQServerDataExchange::GetPlatformNumber() {
  if (!NiloAndroid::IsAndroidDevice()) return 1;
  try {
    return Orn::BasicEntryInternalExt::Channel() == Orn::Internal::NiloChannel::A005 ? 3 : 2;
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
    return 2;
  }
}

// Text that cannot be parsed is reduced to its size, such as "(12 bytes)", so unmasked content
// does not reach the log.
std::string KQServerDataExchange::MaskJson(const std::string& text) {
  try {
    Orn::KQJsonPtr parsed = Orn::KQJson::Deserialize(text);
    if (parsed) return Orn::KQJson::Serialize(MaskValue(*parsed));
  } catch (const Orn::KQJsonError&) {
  }
  return "(" + std::to_string(text.size()) + " bytes)";
}

std::vector<std::pair<std::string, std::string>> KQServerDataExchange::HeadersFrom(
    const Orn::KQJsonPtr& data) {
  std::vector<std::pair<std::string, std::string>> headers;
  // The data must arrive as JSON text; anything else, null included, yields no headers.
  if (!data || !std::holds_alternative<std::string>(data->GetRaw())) return headers;
  Orn::KQJsonPtr value = data;
  // Decoded again only while it is still text: a number or a list ends the search instead of looping.
  for (int i = 0; i < kMaxHeaderDecodes && value && std::holds_alternative<std::string>(value->GetRaw());
       ++i) {
    try {
      value = Orn::KQJson::Deserialize(value->AsText());
    } catch (const Orn::KQJsonError& e) {
      ULog::Exception(e);
      return headers;
    }
  }
  // Also reached when the value is still text after the last permitted decode; that too gives no
  // headers. In a dictionary, a null member becomes a header with an empty value.
  if (!value || !value->IsDictionary()) return headers;
  for (auto& [name, member] : *value->AsDictionary())
    headers.emplace_back(name, member ? member->AsText() : "");
  return headers;
}

// An explicit `beta` picks the server; without one ServerBaseUrl decides from the build and
// platform.
KQServerDataExchange::KQServerDataExchange(const std::string& apiUrl, const std::string& json,
                                           OnSuccess onSuccess, OnFailed onFailed, std::optional<bool> beta,
                                           float time)
    : KQServerDataExchange(beta ? GetServerBaseUrl(*beta) : ServerBaseUrl(), apiUrl, json,
                           std::move(onSuccess), std::move(onFailed), time) {}

KQServerDataExchange::KQServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                                           const std::string& json, OnSuccess onSuccess, OnFailed onFailed,
                                           float time)
    : _onSuccess(std::move(onSuccess)), _onFail(std::move(onFailed)) {
  Start(baseUrl, apiUrl, json, json.empty() ? "" : "application/json", time);
  // Logged after Start because Start fills in `_url`.
  ULog::Info(kRequestLog, _url, kBodyLog, MaskJson(json));
}

KQServerDataExchange::KQServerDataExchange(const std::string& apiUrl, const std::optional<FormData>& formData,
                                           OnSuccess onSuccess, OnFailed onFailed, std::optional<bool> beta,
                                           float time)
    : KQServerDataExchange(beta ? GetServerBaseUrl(*beta) : ServerBaseUrl(), apiUrl, formData,
                           std::move(onSuccess), std::move(onFailed), time) {}

KQServerDataExchange::KQServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                                           const std::optional<FormData>& formData, OnSuccess onSuccess,
                                           OnFailed onFailed, float time)
    : _onSuccess(std::move(onSuccess)), _onFail(std::move(onFailed)) {
  // An absent form and an empty one both send an empty body without a content type; they differ
  // only in the log, where the absent form leaves its address and the empty one leaves nothing.
  std::string body;
  if (formData)
    for (auto& [key, value] : *formData) {
      if (!body.empty()) body += '&';
      body += clay::Url::Escape(key) + "=" + clay::Url::Escape(value);
    }
  // Built the same way as in Start, because this log line comes before Start has set `_url`.
  std::string address = Orn::PathUtil::Build(baseUrl, {apiUrl.starts_with('/') ? apiUrl.substr(1) : apiUrl});
  if (!formData)
    ULog::Info(kRequestLog, address);
  else if (!body.empty())
    ULog::Info(kRequestLog, address, kBodyLog, MaskForm(*formData));
  Start(baseUrl, apiUrl, body, body.empty() ? "" : "application/x-www-form-urlencoded", time);
}

// Destroying the object in mid-request cancels it, and neither callback runs.
KQServerDataExchange::~KQServerDataExchange() {
  if (_req) _req->Abort();
}

void KQServerDataExchange::Start(const std::string& baseUrl, const std::string& apiUrl, std::string body,
                                 std::string contentType, float time) {
  // One leading slash is dropped, so "/a/b" and "a/b" lead to the same address.
  std::string path = apiUrl.starts_with('/') ? apiUrl.substr(1) : apiUrl;
  _url = Orn::PathUtil::Build(baseUrl, {path});
  clay::HttpRequest request;
  request.method = "POST";
  request.url = _url;
  request.body = std::move(body);
  if (!contentType.empty()) request.headers.push_back({"Content-Type", contentType});
  Orn::KQJsonPtr headerData;
  // The result is not checked: without usable data HeadersFrom returns an empty list and the
  // request goes out without these headers.
  OpenProtocol::Invoke("account/getHeaderInfo", &headerData);
  for (auto& [name, value] : HeadersFrom(headerData)) request.headers.push_back({name, value});
  _req = clay::WebRequest::Send(std::move(request));
  _sent = true;
  timeout = time;
}

// Call once per frame: each call takes one frame's time off the timeout. The callback has already
// run when this first returns false for a finished request.
bool KQServerDataExchange::keepWaiting() {
  if (!_req || !_sent) return false;
  if (_req->IsDone()) {
    // Taken out of the member before the callback runs, so polling again finds no request and
    // cannot deliver the result twice. The local handle also keeps `response` valid.
    auto req = std::move(_req);
    const clay::HttpResponse& response = req->Response();
    // Here the failure status is the HTTP one; below 400 the reply's own "status" member decides.
    if (response.error != clay::HttpError::None || response.status >= 400)
      OnFail(response.status, "无法连接:" + _url + "\n" + req->Error());
    else
      OnResponse(req->Text());
    return false;
  }
  // A timeout of zero or less at the start means no limit. With 10 seconds and frames of 0.5, the
  // twentieth poll expires. Completion is tested first, so a reply that is ready on that same
  // frame still counts.
  if (timeout > 0) {
    timeout -= clay::Clock::DeltaTime();
    if (timeout <= 0) {
      auto req = std::move(_req);
      OnFail(kTimeoutStatus, "请求超时:" + _url);
      req->Abort();
      return false;
    }
  }
  return true;
}

// Unlike a timeout, this drops both callbacks, so the caller hears nothing more.
void KQServerDataExchange::Abort() {
  if (_req) _req->Abort();
  _req.reset();
  _onSuccess = nullptr;
  _onFail = nullptr;
}

void KQServerDataExchange::OnResponse(const std::string& text) {
  clay::LogInfo("{}", MaskJson(text));
  Orn::KQJsonPtr reply;
  try {
    reply = Orn::KQJson::Deserialize(text);
  } catch (const Orn::KQJsonError& e) {
    // `reply` stays null after a parse error, so the check below reports it like any other reply
    // that is not a dictionary.
    ULog::Exception(e);
  }
  if (!reply || !reply->IsDictionary()) {
    OnFail(kNotJsonStatus, "服务器返回了一个非json数据");
    return;
  }
  int status = kNotJsonStatus;
  if (const auto* s = reply->Find("status")) {
    try {
      status = s->AsInt();
    } catch (const Orn::KQJsonError&) {
      // A status that is no number counts as a reply without one.
    }
  }
  const auto* infoMember = reply->Find("info");
  std::string info = infoMember ? infoMember->AsText() : kNoStatusInfo;
  // The key itself is searched for as well, so {"status":1,"data":null} succeeds with an empty
  // list, while {"status":1} without the key goes to OnFail with status 1.
  const auto* data = reply->Find("data");
  bool hasData = false;
  for (auto& [key, value] : *reply->AsDictionary())
    if (key == "data") hasData = true;
  if (status == 1 && hasData) {
    clay::LogInfo("请求成功：{}", _url);
    // A null or non-list data member is an empty list, never a missing one.
    std::vector<Orn::KQJsonPtr> list;
    if (data && data->IsList()) list = *data->AsList();
    if (_onSuccess) _onSuccess(list);
    return;
  }
  OnFail(status, info);
}

// Common end of all reported failures. `status` may be an HTTP code, the server's own number,
// kTimeoutStatus or kNotJsonStatus, so callers need `info` to tell overlapping values apart.
void KQServerDataExchange::OnFail(int status, const std::string& info) {
  clay::LogError("status: {}\ninfo: {}\nurl: {}", status, info, _url);
  if (_onFail) _onFail(KQServerDataExchangeFailInfo{status, info});
}

}  // namespace Tovaro::Product
