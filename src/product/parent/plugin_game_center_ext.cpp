#include "product/parent/plugin_game_center_ext.h"

#include <optional>

#include "engine/codec/base64.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/timer/timer_system.h"
#include "product/native/nilo_android.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

// The account service is not reachable from here; the addresses only name it.
constexpr const char* kAccountService = "https://account.tovaro.invalid";
constexpr const char* kAccountServiceTest = "https://account-test.tovaro.invalid";

struct AccountState {
  std::optional<std::string> gameId;
  std::string ident;
  std::vector<std::shared_ptr<IGameDataExchange>> requests;
  Orn::TimerSystem::Timer poll;
  /// What the poll is bound to.
  std::shared_ptr<int> owner = std::make_shared<int>(0);
};

AccountState& S() {
  static AccountState state;
  return state;
}

}  // namespace

const std::string& PluginGameCenterExt::GameId() {
  auto& s = S();
  if (!s.gameId) {
    s.gameId = Orn::OrnCfg::App().GetString(kGameIdKey).value_or("");
    // A build without the account centre leaves the id out; the cloud save is then off.
    if (s.gameId->empty()) ULog::Warning("AccountCenter的重要参数gameID无法获取，请在config.ini中添加");
  }
  return *s.gameId;
}

const std::string& PluginGameCenterExt::Ident() { return S().ident; }

void PluginGameCenterExt::Reset() {
  auto& s = S();
  if (s.poll) Orn::TimerSystem::RemoveTimer(s.poll);
  s = {};
}

std::string PluginGameCenterExt::BaseUrl() {
  return Orn::BasicEntry::Ins().IsDebugBuild() ? kAccountServiceTest : kAccountService;
}

size_t PluginGameCenterExt::RunningRequests() { return S().requests.size(); }

namespace {

/// Every frame while requests run: each one that has ended leaves the list; the last takes the poll.
void HoldRequest() {
  auto& s = S();
  for (size_t i = s.requests.size(); i-- > 0;)
    if (!s.requests[i]->KeepWaiting()) s.requests.erase(s.requests.begin() + std::ptrdiff_t(i));
  if (s.requests.empty() && s.poll) {
    Orn::TimerSystem::RemoveTimer(s.poll);
    s.poll = nullptr;
  }
}

/// Sends one request when an account is logged in and the product id is known; nothing otherwise.
void Send(const char* path, GameDataForm form, PluginGameCenterExt::OnData onData,
          PluginGameCenterExt::OnFailed onFailed) {
  auto& s = S();
  if (PluginGameCenterExt::GameId().empty()) {
    ULog::Error("AccountCenter:config.ini中account_center_gameid未设置");
    return;
  }
  if (!PluginGameCenterExt::MakeExchange) {
    ULog::Error("AccountCenter: no server data exchange is installed, so", path, "cannot be sent");
    return;
  }
  if (s.requests.empty()) {
    if (s.poll) Orn::TimerSystem::RemoveTimer(s.poll);
    s.poll = Orn::TimerSystem::FrameLoop(Orn::RefObject(s.owner), HoldRequest);
  }
  auto request =
      PluginGameCenterExt::MakeExchange(PluginGameCenterExt::BaseUrl(), path, form, std::move(onData),
                                        std::move(onFailed), PluginGameCenterExt::kTimeoutSeconds);
  if (request) s.requests.push_back(std::move(request));
}

bool EnsureLoggedIn() {
  if (!PluginGameCenterExt::IsLogedIn()) PluginGameCenterExt::ReadLoginStat();
  return PluginGameCenterExt::IsLogedIn();
}

}  // namespace

void PluginGameCenterExt::UploadGameData(const std::string& text, std::function<void()> onSuccess,
                                         std::function<void(const std::string&)> onFailed) {
  if (!EnsureLoggedIn()) return;
  GameDataForm form{{"ident", NiloAndroid::GetDeviceID().value_or("")},
                    {"game_data", text},
                    {"platform_id", GameId()},
                    {"uident", Ident()}};
  Send(
      kUploadPath, std::move(form),
      [onSuccess, onFailed](const std::vector<Orn::KQJsonPtr>& data) {
        const Orn::KQJsonObject* first = data.empty() ? nullptr : data.front().get();
        const Orn::KQJsonObject* code = first ? first->Find("code") : nullptr;
        if (!code) {
          if (onFailed) onFailed("服务器返回的信息无法解析");
          return;
        }
        int value = 0;
        try {
          value = code->AsInt();
        } catch (const std::exception&) {
          if (onFailed) onFailed("服务器返回的信息无法解析");
          return;
        }
        if (value == 1) {
          if (onSuccess) onSuccess();
          return;
        }
        const Orn::KQJsonObject* msg = first->Find("msg");
        std::string reason = msg ? msg->AsText() : "逻辑执行错误，code:" + std::to_string(value);
        // A refused upload ends the account's session; the next request reads the identity again.
        OpenProtocol::Invoke("account/loginOut");
        if (onFailed) onFailed(reason);
      },
      [onFailed](int, const std::string& info) {
        if (onFailed) onFailed(info);
      });
}

void PluginGameCenterExt::UploadGameDataBinary(const std::vector<uint8_t>& bytes,
                                               std::function<void()> onSuccess,
                                               std::function<void(const std::string&)> onFailed) {
  UploadGameData(clay::Base64Encode(bytes), std::move(onSuccess), std::move(onFailed));
}

void PluginGameCenterExt::FetchGameData(std::function<void(const std::optional<std::string>&)> onData,
                                        std::function<void(const std::string&)> onFailed) {
  if (!EnsureLoggedIn()) return;
  if (!onData) throw std::invalid_argument("onData");
  GameDataForm form{{"ident", Ident()}, {"platform_id", GameId()}};
  Send(
      kFetchPath, std::move(form),
      [onData](const std::vector<Orn::KQJsonPtr>& data) {
        const Orn::KQJsonObject* first = data.empty() ? nullptr : data.front().get();
        const Orn::KQJsonObject* stored = first && first->IsDictionary() ? first->Find("game_data") : nullptr;
        std::string text = stored ? stored->AsText() : std::string();
        onData(text.empty() ? std::nullopt : std::optional<std::string>(text));
      },
      [onFailed](int, const std::string& info) {
        if (onFailed) onFailed(info);
      });
}

void PluginGameCenterExt::FetchGameDataBinary(
    std::function<void(const std::optional<std::vector<uint8_t>>&)> onData,
    std::function<void(const std::string&)> onFailed) {
  if (!onData) throw std::invalid_argument("onData");
  FetchGameData(
      [onData](const std::optional<std::string>& text) {
        if (!text) return onData(std::nullopt);
        try {
          onData(clay::Base64Decode(*text));
        } catch (const std::exception& e) {
          ULog::Exception(e);
          onData(std::nullopt);
        }
      },
      std::move(onFailed));
}

void PluginGameCenterExt::ReadLoginStat() {
  ULog::Info("AccountCenter:正在刷新登入状态");
  if (GameId().empty()) return;
  auto& s = S();
  s.ident.clear();
  Orn::KQJsonPtr data;
  if (!OpenProtocol::Invoke("account/getUserInfo", &data) || !data) return;
  // The user information may come as JSON text inside a JSON string, more than once: unwrap texts only,
  // so a number or a list ends the search instead of repeating it for ever.
  Orn::KQJsonPtr info = data;
  while (info && !info->IsDictionary()) {
    if (!std::holds_alternative<std::string>(info->GetRaw())) return;
    try {
      info = Orn::KQJson::Deserialize(info->AsText());
    } catch (const std::exception&) {
      return;
    }
  }
  if (!info) return;
  if (auto* ident = info->Find("ident")) {
    s.ident = ident->AsText();
    // The identity names the account; the line says that one was read, never which.
    ULog::Info("_ident", std::string(s.ident.empty() ? "" : "***"));
  }
}

}  // namespace Tovaro::Product
