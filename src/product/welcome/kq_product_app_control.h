#pragma once
// The native home layer over the welcome scene and the end of the start-up splash. The splash phase ends
// ("intoGame") a few frames after the welcome scene shows; the first visit then sets up the native home
// page and later visits go back to it; leaving the welcome scene tells the native side the game began.
#include <boost/describe.hpp>

#include <memory>
#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "framework/core/singleton/lazy_easy_access.h"

namespace Tovaro::Product {

class KQProductAppControl : public Orn::LazyEasyAccess<KQProductAppControl> {
 public:
  /// The next welcome-scene start is the first of the run.
  static inline bool firstTimeAccess = true;
  /// The splash has been closed in this run.
  static inline bool splashScreenClosed = false;

  bool WelcomeSceneStarted() const { return _welcomeSceneStarted; }

  /// Ends the native splash phase; only before the first visit has set up the home page.
  static void CloseSplashScreen();
  /// Starts a visit: the home page follows once the splash is closed. A second start in a visit does
  /// nothing.
  void StartWelcomeScene();
  void Show() { StartWelcomeScene(); }
  /// Ends the visit: the home layer goes and the native side hears that the game began.
  void EndWelcomeScene();
  void Hide() { EndWelcomeScene(); }

  /// Back to the start of a run (tests and the driver between runs).
  static void ResetRun();

 private:
  clay::Routine WelcomeRoutine();
  bool _welcomeSceneStarted = false;
  /// What the visit's routine is bound to; a new one for each visit.
  std::shared_ptr<int> _visit;
};

/// On the welcome scene's object: closes the splash a few frames after the scene shows.
class KQWelcomeScene : public clay::Component {
 public:
  void Awake() override;
};
BOOST_DESCRIBE_STRUCT(KQWelcomeScene, (clay::Component), ())

class KQWelcomeCloseSplashScreen : public clay::Component {
 public:
  int waitFrames = 2;
  static void CloseNow() { KQProductAppControl::CloseSplashScreen(); }
  /// After the frame's other work: counts down, then closes the splash and removes itself.
  void LateUpdate() override;
};
BOOST_DESCRIBE_STRUCT(KQWelcomeCloseSplashScreen, (clay::Component), (waitFrames))

/// The welcome scene's small product sounds.
struct WelcomeSceneAudio {
  static void PlayTapAudio();
  /// Chinese only: the voice that says there is more to play, and the toast that Wi-Fi is off.
  static void PlayLostWifiAudio();
  static void ShowToast(const std::string& language);
};

/// The welcome layer arms the scene-entry interstitial and the native-ad timers by name, on the types that
/// own them: "Tovaro.Product.ShowInsertAD" (SetIsWelcomeEntry(bool)) and "Tovaro.Product.ShowNativeAD"
/// (DelayInvoke(), ResetAgeAdTimeEndWel()). A build without them skips these steps.
struct WelcomeAdCalls {
  static void SetIsWelcomeEntry(bool value);
  static void DelayNativeAd();
  static void ResetAgeAdTimeEndWel();
};

}  // namespace Tovaro::Product
