#pragma once
// Sharing a text, a picture, a title and a link through the phone's share service: on one platform, or
// through the native share board with a choice of platforms. Android only; the outcome reaches the
// callback on the native side's thread. Authorisation and the board's dismissal have no native
// counterpart here, so their callbacks never run.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "product/native/native_bridge.h"

namespace Tovaro::Product {

class Social {
 public:
  enum class Platform {
    SINA = 1,
    QZONE = 6,
    FACEBOOK = 10,
    TWITTER = 11,
    WEIXIN = 22,
    WEIXIN_CIRCLE = 23,
    QQ = 24
  };
  static constexpr int SUCCESS = 200;

  using AuthDelegate = std::function<void(Platform, int stCode, const std::map<std::string, std::string>&)>;
  using ShareDelegate = std::function<void(Platform, int stCode, const std::string& errorMsg)>;
  using ShareBoardDismissDelegate = std::function<void()>;

  /// Nothing in the game sets these.
  static inline std::optional<std::string> appKey;
  static inline AuthDelegate authDelegate;
  static inline ShareDelegate shareDelegate;
  static inline ShareBoardDismissDelegate dismissDelegate;

  static void DirectShare(Platform platform, const std::string& text, const std::string& imagePath,
                          const std::string& title, const std::string& targeturl, ShareDelegate callback);
  static void OpenShareWithImagePath(const std::vector<Platform>* platforms, const std::string& text,
                                     const std::string& imagePath, const std::string& title,
                                     const std::string& targeturl, ShareDelegate callback);
  /// Logs the outcome; a failure shows the native alert with the phone's message.
  static void DefaultShareCallbak(Platform platform, int stCode, const std::string& errorMsg);
  static void AuthCallback(Platform platform, int stCode, const std::string& key, const std::string& value);
  static void ShareCallback(Platform platform, int stCode, const std::string& errorMsg);
  static void ShareBoardCallback();
  static void Authorize(Platform platform, AuthDelegate callback);
  static void DeleteAuthorization(Platform platform, AuthDelegate callback);
  static void setDismissDelegate(ShareBoardDismissDelegate callback);
  static void SetPlatforms(const std::vector<Platform>& platforms);
  static bool IsAuthorized(Platform) { return false; }

  /// Keys and values split at commas and paired in order, as many pairs as both have.
  static std::map<std::string, std::string> PairKeys(const std::string& key, const std::string& value);

  static void Reset();

 private:
  /// Runs on the phone's UI thread; a native error is logged and ends the step.
  static void Run(std::function<void()> action);
};

class AndroidShareListener : public NativeListener {
 public:
  explicit AndroidShareListener(Social::ShareDelegate callback)
      : NativeListener("com.tovaro.listeners.ShareListener"), _callback(std::move(callback)) {}
  void onShare(int platform, int stCode, const std::string& errorMsg);
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;

 private:
  Social::ShareDelegate _callback;
};

class AndroidAuthListener : public NativeListener {
 public:
  explicit AndroidAuthListener(Social::AuthDelegate callback)
      : NativeListener("com.tovaro.listeners.AuthListener"), _callback(std::move(callback)) {}
  void onAuth(int platform, int stCode, const std::string& key, const std::string& value);
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;

 private:
  Social::AuthDelegate _callback;
};

class AndroidDismissListener : public NativeListener {
 public:
  explicit AndroidDismissListener(Social::ShareBoardDismissDelegate callback)
      : NativeListener("com.tovaro.listeners.ShareBoardDismissListener"), _callback(std::move(callback)) {}
  void onDismiss() {
    if (_callback) _callback();
  }
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;

 private:
  Social::ShareBoardDismissDelegate _callback;
};

}  // namespace Tovaro::Product
