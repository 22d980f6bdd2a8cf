#pragma once
// The reward-video front: asks the phone whether reward videos are on and one is ready, reports the
// player's yes or no, starts a video, and turns the phone's outcome messages into the caller's two
// callbacks, each at most once a request. The scene id names the caller's placement only.
#include <boost/describe.hpp>

#include <functional>
#include <string>

namespace Tovaro::Product {

struct RewardVideoArgs {
  bool isOpenNetworkValidation = false;
  bool isOpenTrafficValidation = false;
};
BOOST_DESCRIBE_STRUCT(RewardVideoArgs, (), (isOpenNetworkValidation, isOpenTrafficValidation))

class PluginRewardVideo {
 public:
  /// The outcome text of an earned reward.
  static constexpr const char* SUCCESS = "1";
  /// The outcome text of the close notice.
  static constexpr const char* kClose = "callback";

  static inline std::function<void(bool)> OnRewardCallback;
  static inline std::function<void()> OnCloseCallback;

  static bool IsEnabled();
  static bool IsVideoADLoaded(const std::string& sceneId);
  /// Replaces any earlier pair of callbacks; the outcome comes later through NativeCallback.
  static void ShowVideoAD(const std::string& sceneId, std::function<void(bool)> rewardCallback,
                          std::function<void()> onCloseCallback, bool openNetworkValidation,
                          bool openTrafficValidation);
  static void ReportAdAllow(const std::string& sceneId);
  static void ReportAdRejected(const std::string& sceneId);
  /// The phone's outcome: "callback" is the close, any other text the reward decision ("1" earned).
  static void NativeCallback(const std::string& callback);

  static void Reset();
};

}  // namespace Tovaro::Product
