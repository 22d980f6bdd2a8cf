#pragma once
// The front of the native parent centre and account: opens the parent centre, asks whether a parent
// account is logged in, and relays account changes to one listener.
#include <functional>
#include <string>

namespace Tovaro::Product {

class PluginGameCenter {
 public:
  struct LaunchMode {
    static constexpr const char* GAMECENTER = "";
    static constexpr const char* CONTACT_US = "-1";
  };

  static void ShowParentCenter();
  /// Opens the parent centre; the goods id is not used.
  static void Launch(const std::string& goodsId);
  static void ShowUserInfo() { Launch(LaunchMode::GAMECENTER); }
  static void ShowContactUs() { Launch(LaunchMode::CONTACT_US); }
  static bool IsLogin();
  /// Keeps the listener and tells it at once: "1" logged in, "0" not.
  static void setUserCallback(std::function<void(const std::string&)> callback);
  /// An account change reported by the native parent centre.
  static void UserCallback(const std::string& text);

  static inline std::function<void(const std::string&)> userCallback;
};

}  // namespace Tovaro::Product
