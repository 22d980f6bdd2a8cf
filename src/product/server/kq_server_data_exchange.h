#pragma once
// One exchange with the maker's data server: a POST of JSON or form fields to a path below the server's
// base address, carrying the account headers the phone supplies, answered by {status, info, data}. It
// is polled once a frame (a routine waits on it with Until) and reports once: the data list on success,
// the status and reason on failure. Bodies and replies are logged with their values masked.
//
//   _exchange = std::make_shared<KQServerDataExchange>("v4/version_notifi", json, onData, onFail);
//   void Update() override { if (_exchange && !_exchange->keepWaiting()) _exchange.reset(); }
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/json/kq_json_object.h"

namespace clay {
class WebRequest;
}

namespace Tovaro::Product {

struct KQServerDataExchangeFailInfo {
  int status = 0;
  std::string info;
};

class KQServerDataExchange {
 public:
  using OnSuccess = std::function<void(const std::vector<Orn::KQJsonPtr>& data)>;
  using OnFailed = std::function<void(const KQServerDataExchangeFailInfo&)>;
  /// Form fields in their order.
  using FormData = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kReleaseBaseUrl = "https://exchange.pantrovia.example";
  static constexpr const char* kBetaBaseUrl = "https://exchange-beta.pantrovia.example";
  static constexpr int kTimeoutStatus = 408;
  static constexpr int kNotJsonStatus = 999;
  static constexpr const char* kNoStatusInfo = "无法获取状态及信息";

  /// The beta server in a development build on a device, else the release one.
  static std::string ServerBaseUrl();
  static std::string GetServerBaseUrl(bool beta) { return beta ? kBetaBaseUrl : kReleaseBaseUrl; }
  /// 3 on an Android device on channel A005, 2 on any other Android device, 1 elsewhere.
  static int GetPlatformNumber();

  /// A JSON body (none when empty) to the server chosen by `beta` (ServerBaseUrl when unset).
  KQServerDataExchange(const std::string& apiUrl, const std::string& json, OnSuccess onSuccess,
                       OnFailed onFailed, std::optional<bool> beta = std::nullopt, float timeout = 0);
  KQServerDataExchange(const std::string& baseUrl, const std::string& apiUrl, const std::string& json,
                       OnSuccess onSuccess, OnFailed onFailed, float timeout);
  /// Form fields; none sends no body.
  KQServerDataExchange(const std::string& apiUrl, const std::optional<FormData>& formData,
                       OnSuccess onSuccess, OnFailed onFailed, std::optional<bool> beta, float timeout);
  KQServerDataExchange(const std::string& baseUrl, const std::string& apiUrl,
                       const std::optional<FormData>& formData, OnSuccess onSuccess, OnFailed onFailed,
                       float timeout);
  ~KQServerDataExchange();
  KQServerDataExchange(const KQServerDataExchange&) = delete;
  KQServerDataExchange& operator=(const KQServerDataExchange&) = delete;

  /// Polled once a frame: true while the exchange runs; the poll that sees its end reports it.
  bool keepWaiting();
  /// Stops the request; no callback runs afterwards.
  void Abort();

  const std::string& Url() const { return _url; }
  /// The time left before it gives up; 0 or less: no limit.
  float timeout = 0;

  /// The account headers from the phone: members of an object given as (possibly repeatedly encoded)
  /// JSON text; an object given directly, or anything else, adds none.
  static std::vector<std::pair<std::string, std::string>> HeadersFrom(const Orn::KQJsonPtr& data);
  /// JSON text with every value replaced by "***", keys and shape kept; text that is no JSON shows only
  /// its length.
  static std::string MaskJson(const std::string& text);

 private:
  void Start(const std::string& baseUrl, const std::string& apiUrl, std::string body, std::string contentType,
             float time);
  void OnFail(int status, const std::string& info);
  void OnResponse(const std::string& text);

  std::shared_ptr<clay::WebRequest> _req;
  bool _sent = false;
  OnSuccess _onSuccess;
  OnFailed _onFail;
  std::string _url;
};

}  // namespace Tovaro::Product
