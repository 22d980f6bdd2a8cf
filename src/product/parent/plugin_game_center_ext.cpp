#include "product/parent/plugin_game_center_ext.h"

#include <optional>

#include "framework/core/config/orn_cfg.h"
#include "framework/core/log/ulog.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

struct AccountState {
  std::optional<std::string> gameId;
  std::string ident;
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

void PluginGameCenterExt::Reset() { S() = {}; }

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
