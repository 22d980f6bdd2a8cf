/*
 * Passes parent centre and account calls to the native layer through OpenProtocol and hands
 * account changes to the single userCallback. No login state is kept here, so IsLogin asks the
 * native side on each call.
 */
#include "product/parent/plugin_game_center.h"

#include "engine/base/log.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {

void PluginGameCenter::ShowParentCenter() {
  clay::LogError("家长中心展示");
  OpenProtocol::Invoke("business/showParentCenter");
}

void PluginGameCenter::Launch(const std::string&) { ShowParentCenter(); }

bool PluginGameCenter::IsLogin() {
  clay::LogError("是否已经注册");
  Orn::KQJsonPtr data;
  // A failed call and a reply without usable data both count as not logged in.
  if (!OpenProtocol::Invoke("account/isLogin", &data) || !data) return false;
  try {
    return data->AsBool();
  } catch (const std::exception& e) {
    clay::LogError("account/isLogin: the answer is not a boolean: {}", e.what());
    return false;
  }
}

void PluginGameCenter::setUserCallback(std::function<void(const std::string&)> callback) {
  // Replaces the earlier listener; an empty function clears it and skips the login query.
  userCallback = std::move(callback);
  if (userCallback) userCallback(IsLogin() ? "1" : "0");
}

void PluginGameCenter::UserCallback(const std::string& text) {
  // The account data names the parent: the line says that it changed, not what it holds.
  clay::LogWarning("PluginGameCenter.UserCallback: the account changed ({} characters)", text.size());
  if (userCallback) userCallback(text);
}

}  // namespace Tovaro::Product
