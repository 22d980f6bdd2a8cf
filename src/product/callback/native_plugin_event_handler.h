#pragma once
// The receiver of the native layer's callbacks. The phone addresses the scene object
// "NativePluginEventHandler" (a child of "[KQProductGlobal]") and names one of the messages below, with
// at most one text; each becomes a flag, an event, or a call into another product service. Messages
// arrive on the main thread between frames.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/reflect/registry.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::Product {

class NativePluginEventHandler : public Orn::MonoSingleton<NativePluginEventHandler> {
 public:
  static constexpr const char* kObjectName = "NativePluginEventHandler";
  static constexpr const char* ACTION_SCREEN_ON = "android.intent.action.SCREEN_ON";
  static constexpr const char* ACTION_SCREEN_OFF = "android.intent.action.SCREEN_OFF";
  static constexpr const char* ACTION_USER_PRESENT = "android.intent.action.USER_PRESENT";

  clay::Signal<const std::string&> OnCloseUpdateBabyInfoDialog;
  clay::Signal<const std::string&> OnTovaroUpdate;

  // Set by the messages below for the whole run; nothing resets them.
  static inline bool IsCloseRecomendView = false;
  static inline bool IsCloseVideoAd = false;
  static inline bool IsCloseAdPlane = false;
  /// Runs when the application quits.
  static inline std::function<void()> OnComplete;
  /// Runs when a native movie ends.
  static inline std::function<void()> OnMoviceComplete;

  // ---- messages ----
  void closeRecommendView(const std::string&);
  void closeDeveloperView(const std::string&);
  void pause(const std::string&);
  void resume(const std::string&);
  void removeUnused(const std::string&);
  void nativeNotification(const std::string&);
  void CloseAdPlane(const std::string&);
  void CLOSE_AD_CALLBACK(const std::string&);
  void VUNGLE_COMPLETE(const std::string& text) { CLOSE_AD_CALLBACK(text); }
  void CLS_NAD_IMG(const std::string& text) { CLOSE_AD_CALLBACK(text); }
  void onOnlineMVPlayerClose(const std::string&);
  void productViewControllerDidFinish(const std::string&);
  void productViewControllerFailure(const std::string& description);
  void productViewControllerSuccess(const std::string&) {}
  void onReceiveMemoryWarrning(const std::string&) {}
  void onReceive(const std::string&) {}
  void VERIFY_CALLBACK(const std::string& result);
  void PLAY_MOVIE_CALLBACK(const std::string& result);
  void PHOTOGRAPH_CALLBACK(const std::string&) {}
  void OPEN_ALBUM_CALLBACK(const std::string&) {}
  void UNINSTALL_CALLBACK(const std::string&) {}
  void CLOSE_UPDATEBABYINFODIALOG_CALLBACK(const std::string& text);
  void TOVAROUPDATE_CALLBACK(const std::string& text);
  void REWARD_INCENTIVE_VIDEO_BACK(const std::string& result);
  void REWARD_CALLBACK_CLOSE_NAME(const std::string&);
  void PARENT_CENTER_USER_CHANGE_CALLBACK(const std::string& accountData);
  void END_SPLASH(const std::string&);
  void WELCOME_UI_VOMO_CALLBACK(const std::string&);
  /// The SOUNDEVALUATION_ messages: `message` is the name, `text` its argument.
  void SoundEvaluation(const std::string& message, const std::string& text);
#define KQ_SOUND_MESSAGE(name) \
  void name(const std::string& text) { SoundEvaluation(#name, text); }
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONREADY)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONBEGIN)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONBACKVADTIMEOUT)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONFRONTVADTIMEOUT)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONRECORDLENGTHOUT)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_ONPLAYCOMPELETED)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_ONRECORDSTOP)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_REQUESTPERMISSION)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONUPDATEVOLUME)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONRESULT)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONREALTIMEEVAL)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONEND)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONAUDIOERROR)
  KQ_SOUND_MESSAGE(SOUNDEVALUATION_CALLBACK_ONRESULTFILENAME)
#undef KQ_SOUND_MESSAGE

  // ---- application life ----
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  /// Registers the component with every message, in table order.
  static void Register(clay::ModuleInfo& module);

 protected:
  void OnAwake() override;
  void OnDestroying() override;

 private:
  void SceneLoaded(int buildIndex);
  clay::ListenerId _sceneLoaded = 0;
};

BOOST_DESCRIBE_STRUCT(NativePluginEventHandler, (clay::Component), ())

/// The speech-evaluation front is reached by name (type "Tovaro.Product.SpeechEvaluation.SpeechEval"):
/// an event is a static method of the event's name with its arguments; a missing one does nothing.
struct SpeechEvalCalls {
  static constexpr const char* kTypeName = "Tovaro.Product.SpeechEvaluation.SpeechEval";
  static void CallSpeechEvalEvent(const std::string& eventName);
  static void CallSpeechEvalEvent(const std::string& eventName, const std::string& data);
};

}  // namespace Tovaro::Product
