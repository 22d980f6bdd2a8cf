#pragma once
// The account identity behind the cloud save: read from the native layer at start-up and whenever the
// parent centre reports a change.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/json/kq_json.h"
#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Product {

/// One request to the account service, polled every frame until it has ended.
class IGameDataExchange {
 public:
  virtual ~IGameDataExchange() = default;
  /// True while the request runs; the poll that ends it delivers its one result.
  virtual bool KeepWaiting() = 0;
};

/// The form fields of a request, in order.
using GameDataForm = std::vector<std::pair<std::string, std::string>>;

class PluginGameCenterExt {
 public:
  static constexpr const char* kGameIdKey = "account_center_gameid";
  static constexpr float kTimeoutSeconds = 10;
  static constexpr const char* kUploadPath = "sysgamedata";
  static constexpr const char* kFetchPath = "getgamedata";

  using OnData = std::function<void(const std::vector<Orn::KQJsonPtr>& data)>;
  using OnFailed = std::function<void(int status, const std::string& info)>;
  /// Sends one form POST to the account service; the server data exchange installs itself here.
  using Exchange = std::function<std::shared_ptr<IGameDataExchange>(
      const std::string& baseUrl, const std::string& path, const GameDataForm& form, OnData onData,
      OnFailed onFailed, float timeout)>;
  static inline Exchange MakeExchange;

  /// The account service: its test host in debug builds.
  static std::string BaseUrl();
  /// Stores one block of game data for the logged-in account.
  static void UploadGameData(const std::string& text, std::function<void()> onSuccess,
                             std::function<void(const std::string&)> onFailed);
  template <typename T>
  static void UploadGameData(const T& data, std::function<void()> onSuccess,
                             std::function<void(const std::string&)> onFailed) {
    UploadGameData(Orn::KQJson::Serialize(data), std::move(onSuccess), std::move(onFailed));
  }
  static void UploadGameDataBinary(const std::vector<uint8_t>& bytes, std::function<void()> onSuccess,
                                   std::function<void(const std::string&)> onFailed);
  /// The stored block as text; null without one. A missing `onData` raises std::invalid_argument.
  static void FetchGameData(std::function<void(const std::optional<std::string>&)> onData,
                            std::function<void(const std::string&)> onFailed);
  template <typename T>
  static void FetchGameData(std::function<void(const std::optional<T>&)> onData,
                            std::function<void(const std::string&)> onFailed) {
    if (!onData) throw std::invalid_argument("onData");
    FetchGameData(
        [onData](const std::optional<std::string>& text) {
          auto json = text ? Orn::KQJson::Deserialize(*text) : nullptr;
          onData(json ? std::optional<T>(json->template To<T>()) : std::nullopt);
        },
        std::move(onFailed));
  }
  /// The stored block decoded from Base64; null without one or when it is not Base64.
  static void FetchGameDataBinary(std::function<void(const std::optional<std::vector<uint8_t>>&)> onData,
                                  std::function<void(const std::string&)> onFailed);
  /// Requests still running.
  static size_t RunningRequests();

  /// Re-reads the logged-in identity ("account/getUserInfo").
  static void ReadLoginStat();
  static bool IsLogedIn() { return !Ident().empty(); }
  /// The product's id on the account service ([app] "account_center_gameid"), read once.
  static const std::string& GameId();
  static const std::string& Ident();
  /// Forgets the identity and the product id (tests and the driver between runs).
  static void Reset();
};

/// Start-up step (no order): reads the login state.
class PluginGameCenterExtInitializer : public Orn::IAppInitializer {
 public:
  void Initialize() override { PluginGameCenterExt::ReadLoginStat(); }
};

}  // namespace Tovaro::Product
