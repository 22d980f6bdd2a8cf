#pragma once
// Which product features are on: [app] flags of "orn.cfg", switches the native layer keeps per
// installation (read as text; "0" is off and a platform without a native layer answers "1"), and facts
// about the channel and build. Nothing here is cached.
#include <boost/describe.hpp>

#include <string>

#include "framework/core/singleton/lazy_easy_access.h"

namespace Tovaro::Orn::Internal {
/// What a build is made for (the framework's enumeration).
enum class KQBuildTarget { Tovaro, Personal, Pure };
BOOST_DESCRIBE_ENUM(KQBuildTarget, Tovaro, Personal, Pure)
}  // namespace Tovaro::Orn::Internal

namespace Tovaro::Product {

struct OrnCfgKQProductExt {
  static bool ParentCenterEnabled();
  static bool YoutubeButtonEnabled();
  static bool VomoBoxEnabled();
  static bool LearningSystemEnabled();
  static bool WelcomeRecommendEnabled();
  static bool ForceDisableOpeningAd();
};

struct SharedPreferences {
  /// On unless the native answer is exactly "0".
  static bool GetBool(const std::string& key);
  static bool GetNaturalState() { return GetBool("natural_state"); }
  static bool GetBannerState() { return GetBool("banner"); }
  static bool GetStartupState() { return GetBool("startup_state"); }
  static bool GetShutdownState() { return GetBool("shutdown_state"); }
  static bool GetInfixState() { return GetBool("infix_state"); }
  static bool GetGameReState() { return GetBool("game_re_state"); }
  static bool GetPushState() { return GetBool("push_state"); }
  /// Off on a Chinese-international channel, without asking.
  static bool GetBoxState();
  static bool GetIntroductionState();
  static std::string GetWelcomReState();
  static std::string GetYoutubeState();
  static std::string GetMVState();
};

struct BasicEntryKQProductExt {
  /// The manifest flag "FIRST_PUBLISH" on Android; false elsewhere.
  static bool IsDedicatedChannel();
  /// [app] "build_target" by member name in any case; Tovaro when absent or unknown.
  static Orn::Internal::KQBuildTarget BuildTarget();
  /// The phone's language by protocol; "zh" when the request fails.
  static std::string GetPhoneLanguage();
};

class KQProductSwitches : public Orn::LazyEasyAccess<KQProductSwitches> {
 public:
  /// Logs every switch once, when first made.
  KQProductSwitches();
  bool MVButtonEnabled() const;
  bool YoutubeEntryEnabled() const;
};

/// A small text store kept by the native side (in the editor: the framework settings store).
struct KeyChainPrefs {
  static void SetKeyChain(const std::string& key, const std::string& value);
  /// Empty when absent (null in the editor store reads as empty).
  static std::string GetKeyChain(const std::string& key);
  /// Whether the key is gone.
  static bool DeleteKeyChain(const std::string& key);
};

}  // namespace Tovaro::Product
