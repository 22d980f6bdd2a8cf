/*
 * Sends the native side a request line, made of scheme, path and optional JSON after a question
 * mark, and unpacks the JSON reply. InvokeJson drives it: it builds the line, sends it, logs both
 * directions, then checks the status and parses the inner data. For the listed paths only the
 * logged copies are masked; what is sent and parsed stays whole.
 */
#include "product/native/open_protocol.h"

#include <array>
#include <string_view>

#include "engine/base/log.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

constexpr std::string_view kMask = "***";

/// Paths whose arguments or replies carry a secret, an identity or the player's data: the log keeps the
/// line and hides the values.
constexpr std::array<std::string_view, 6> kMaskedPaths = {
    "base/setKeyChain",    "base/getKeyChain",          "account/getHeaderInfo",
    "account/getUserInfo", "base/setSharedPreferences", "base/getSharedPreferences"};

// The scheme is optional, and without a '?' the rest is the path. The result points into `request`
// and must not outlive it.
std::string_view PathOf(std::string_view request) {
  if (request.starts_with(OpenProtocol::kScheme))
    request.remove_prefix(std::string_view(OpenProtocol::kScheme).size());
  return request.substr(0, request.find('?'));
}

// Compares whole paths, so list entries carry neither scheme nor arguments.
bool IsMasked(std::string_view request) {
  auto path = PathOf(request);
  for (auto p : kMaskedPaths)
    if (path == p) return true;
  return false;
}

}  // namespace

std::string OpenProtocol::BuildRequest(const std::string& url, const std::optional<std::string>& json) {
  std::string request = url.starts_with(kScheme) ? url : kScheme + url;
  if (json) request += "?" + *json;
  return request;
}

std::string OpenProtocol::MaskRequest(const std::string& request) {
  auto q = request.find('?');
  if (q == std::string::npos || !IsMasked(request)) return request;
  // Keep the names (the key store's key says what is asked for), hide every other value.
  auto args = Orn::KQJson::Deserialize(std::string_view(request).substr(q + 1));
  std::string shown = request.substr(0, q + 1) + "{";
  if (args && args->AsDictionary()) {
    bool first = true;
    for (auto& [name, value] : *args->AsDictionary()) {
      shown += (first ? "\"" : ",\"") + name + "\":";
      // For base/setKeyChain, {"key":"a","value":"b"} is shown as {"key":"a","value":"***"}.
      shown += name == "key" && value ? "\"" + value->AsText() + "\"" : "\"" + std::string(kMask) + "\"";
      first = false;
    }
  }
  return shown + "}";
}

std::string OpenProtocol::MaskReply(const std::string& request, const std::string& reply) {
  if (!IsMasked(request)) return reply;
  auto parsed = Orn::KQJson::Deserialize(reply);
  // With no fields to pick apart, the whole reply is hidden.
  if (!parsed || !parsed->IsDictionary()) return std::string(kMask);
  auto r = parsed->To<OpenProtocolReturnData>();
  // An empty Data stays visibly empty, so the log still tells whether a value came back.
  return "{\"Status\":" + std::to_string(r.Status) + ",\"Message\":\"" + r.Message + "\",\"Data\":\"" +
         (r.Data.empty() ? "" : std::string(kMask)) + "\"}";
}

void OpenProtocol::ReportSerializeFailure(const std::exception& e) {
  clay::LogError("序列化json失败");
  clay::Log(clay::LogLevel::Exception, e.what());
}

bool OpenProtocol::InvokeJson(const std::string& url, const std::optional<std::string>& json,
                              Orn::KQJsonPtr* data) {
  // Cleared first, so every failure return leaves the caller with null.
  if (data) data->reset();
  if (url.empty()) {
    clay::LogError("url is empty");
    return false;
  }
  std::string request = BuildRequest(url, json);
  auto reply = NiloAndroid::OpenProtocol(request);
  clay::LogInfo("{}", MaskRequest(request));
  clay::LogInfo("{}", reply ? MaskReply(request, *reply) : std::string("null"));
  if (!reply || reply->empty()) {
    clay::LogError("应用层openprotocol接口返回有误！");
    return false;
  }
  Orn::KQJsonPtr parsed;
  try {
    parsed = Orn::KQJson::Deserialize(*reply);
  } catch (const std::exception& e) {
    clay::LogError("openprotocol: the reply to {} is not JSON: {}", PathOf(request), e.what());
    return false;
  }
  if (!parsed || !parsed->IsDictionary()) return false;
  auto result = parsed->To<OpenProtocolReturnData>();
  if (result.Status != kSuccess) return false;
  // Data is JSON held in a string, hence the second parse. If that fails the call still answers
  // true with `data` null, so callers must check the pointer too.
  if (data && !result.Data.empty()) {
    try {
      *data = Orn::KQJson::Deserialize(result.Data);
    } catch (const std::exception&) {
      data->reset();
    }
  }
  return true;
}

}  // namespace Tovaro::Product
