/*
 * Receives messages from the native layer, each handled by a method that takes one string, and
 * turns them into flags, time scale and sound changes, signals and callbacks. Register binds the
 * methods under their own names, which makes those names the contract with the native side.
 * Features that may be absent are reached by type and method name through InvokeByName, and
 * SoundEvaluation uses the same way to pass speech evaluation messages on as events. From OnAwake
 * until OnDestroying the component also listens for loaded scenes and has unused assets unloaded.
 */
#include "product/callback/native_plugin_event_handler.h"

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "product/analytics/analytics.h"
#include "product/callback/kq_native_event.h"
#include "product/native/native_entry.h"
#include "product/parent/plugin_game_center.h"
#include "product/parent/plugin_game_center_ext.h"
#include "product/services/kq_audio.h"
#include "product/startup/kq_init_scene.h"

namespace Tovaro::Product {
namespace {

// These must equal the full names under which the types are registered; with any other text the
// lookup finds nothing and the call is silently left out.
constexpr const char* kRewardVideoType = "Tovaro.Product.PluginRewardVideo";
constexpr const char* kVomoTrainType = "Tovaro.Product.VomoTrain.VomoTrain";
// Told to the listeners as the end code when the reply has no usable code of its own.
constexpr int kNoEndCode = 999;
constexpr const char* kNoEndMessage = "应用层返回错误的json信息";

void MuteAll(bool mute) { KQAudio::SetMuteAll(mute, true); }

/// Calls a static method of a type that may not be part of this build; absent means nothing to do.
bool InvokeByName(const char* typeName, const std::string& method, std::span<const clay::Box> args) {
  const clay::TypeInfo* type = clay::TypeRegistry::FindByFullName(typeName);
  if (!type) return false;
  // A method is matched by its name and number of arguments alone, not by their types, and the
  // first match is called. False means that either the type or a fitting method was not found.
  for (auto& m : type->staticMethods)
    if (m.name == method && m.params.size() == args.size()) {
      m.invoke({}, args);
      return true;
    }
  return false;
}

}  // namespace

// The event name is itself the name of the static method to call. An event without a matching
// method that takes no arguments is dropped without a log line.
void SpeechEvalCalls::CallSpeechEvalEvent(const std::string& eventName) {
  InvokeByName(kTypeName, eventName, {});
}

void SpeechEvalCalls::CallSpeechEvalEvent(const std::string& eventName, const std::string& data) {
  clay::Box arg(data);
  // A span over the one local Box is enough, because the call is finished before arg goes out of
  // scope.
  InvokeByName(kTypeName, eventName, std::span<const clay::Box>(&arg, 1));
}

void NativePluginEventHandler::OnAwake() {
  // The lambda holds this, so it has to be removed before the component is gone; the stored id
  // lets OnDestroying do that.
  _sceneLoaded = clay::SceneManager::SceneLoaded().Add(
      [this](clay::Scene& scene, clay::LoadSceneMode) { SceneLoaded(scene.BuildIndex()); });
}

void NativePluginEventHandler::OnDestroying() {
  if (_sceneLoaded) clay::SceneManager::SceneLoaded().Remove(_sceneLoaded);
  // Zero stands for "not subscribed", so a second call removes nothing.
  _sceneLoaded = 0;
}

void NativePluginEventHandler::closeRecommendView(const std::string&) { IsCloseRecomendView = true; }

void NativePluginEventHandler::closeDeveloperView(const std::string&) {
  MuteAll(false);
  clay::Clock::SetTimeScale(1);
}

// Pauses are not counted: one resume ends any number of them. resume, closeDeveloperView and
// productViewControllerDidFinish each set the scale to 1 and turn the sound back on.
void NativePluginEventHandler::pause(const std::string&) {
  clay::Clock::SetTimeScale(0);
  MuteAll(true);
}

void NativePluginEventHandler::resume(const std::string&) {
  clay::Clock::SetTimeScale(1);
  MuteAll(false);
}

void NativePluginEventHandler::removeUnused(const std::string&) { clay::Resources::UnloadUnusedAssets(); }

// Gives back the sound only, as onOnlineMVPlayerClose does; the time scale stays as it is.
void NativePluginEventHandler::nativeNotification(const std::string&) { MuteAll(false); }
void NativePluginEventHandler::CloseAdPlane(const std::string&) { IsCloseAdPlane = true; }
void NativePluginEventHandler::CLOSE_AD_CALLBACK(const std::string&) { IsCloseVideoAd = true; }
void NativePluginEventHandler::onOnlineMVPlayerClose(const std::string&) { MuteAll(false); }

void NativePluginEventHandler::productViewControllerDidFinish(const std::string&) {
  // The action is optional and runs before the sound and the time scale are set back. It is not
  // cleared, so it runs again at the next finish unless it is replaced.
  if (auto& finish = NativeEntry::showAppStoreFinishAction) finish();
  MuteAll(false);
  clay::Clock::SetTimeScale(1);
}

void NativePluginEventHandler::productViewControllerFailure(const std::string& description) {
  clay::LogError("{}", description);
}

void NativePluginEventHandler::VERIFY_CALLBACK(const std::string& result) {
  // The result is kept only if someone is subscribed at this moment, so the code that opens the
  // gate has to subscribe before the answer can arrive.
  KQNativeEvent::Ins()->DoVerifyCallback(result);
}

void NativePluginEventHandler::PLAY_MOVIE_CALLBACK(const std::string& result) {
  // Both "0" and "1" count as the end of the movie, and the callback is not told which one came.
  // Other texts are ignored.
  if ((result == "0" || result == "1") && OnMoviceComplete) OnMoviceComplete();
}

void NativePluginEventHandler::CLOSE_UPDATEBABYINFODIALOG_CALLBACK(const std::string& text) {
  OnCloseUpdateBabyInfoDialog.Emit(text);
}

void NativePluginEventHandler::TOVAROUPDATE_CALLBACK(const std::string& text) {
  clay::LogInfo("TOVAROUPDATE_CALLBACK");
  OnTovaroUpdate.Emit(text);
}

void NativePluginEventHandler::REWARD_INCENTIVE_VIDEO_BACK(const std::string& result) {
  clay::Box arg(result);
  InvokeByName(kRewardVideoType, "NativeCallback", std::span<const clay::Box>(&arg, 1));
}

void NativePluginEventHandler::REWARD_CALLBACK_CLOSE_NAME(const std::string&) {
  // Whatever the argument, this is the closed notice, never a reward.
  REWARD_INCENTIVE_VIDEO_BACK("callback");
}

void NativePluginEventHandler::PARENT_CENTER_USER_CHANGE_CALLBACK(const std::string& accountData) {
  ULog::Info("家长中心登录信息改变");
  PluginGameCenterExt::ReadLoginStat();
  PluginGameCenter::UserCallback(accountData);
}

void NativePluginEventHandler::END_SPLASH(const std::string&) {
  clay::LogInfo("END_SPLASH");
  // The splash can end while no KQInitScene exists; that is logged and nothing else happens.
  auto* init = clay::Object::FindObjectOfType<KQInitScene>();
  if (!init) {
    clay::LogInfo("KQInitScene object is null");
    return;
  }
  init->EndInitScene();
}

void NativePluginEventHandler::WELCOME_UI_VOMO_CALLBACK(const std::string&) {
  clay::LogInfo("WELCOME_UI_VOMO_CALLBACK0");
  // The second line is logged only after Enter was found and has returned, so the log shows
  // whether the type was there.
  if (InvokeByName(kVomoTrainType, "Enter", {})) clay::LogInfo("WELCOME_UI_VOMO_CALLBACK1");
}

// Compares the message by its exact text. The two cases that need their own logging come first and
// return, then the general log line is written, then come the cases handled one by one, and the
// table takes the rest. An unknown message is logged and has no other effect.
void NativePluginEventHandler::SoundEvaluation(const std::string& message, const std::string& text) {
  using S = SpeechEvalCalls;
  // Each message: its event, whether it carries the text, and whether it is logged.
  struct Row {
    const char* message;
    const char* event;
    bool withText;
  };
  // The event names are looked up as method names, so their spelling, onRecourdTimeout included,
  // has to match the receiving methods exactly.
  static constexpr Row kRows[] = {
      {"SOUNDEVALUATION_CALLBACK_ONBEGIN", "onBegin", false},
      {"SOUNDEVALUATION_CALLBACK_ONBACKVADTIMEOUT", "onBackVADTimeout", false},
      {"SOUNDEVALUATION_CALLBACK_ONFRONTVADTIMEOUT", "onFrontVADTimeout", false},
      {"SOUNDEVALUATION_CALLBACK_ONRECORDLENGTHOUT", "onRecourdTimeout", false},
      {"SOUNDEVALUATION_ONPLAYCOMPELETED", "onPlaybackComplete", false},
      {"SOUNDEVALUATION_ONRECORDSTOP", "onStop", false},
      {"SOUNDEVALUATION_CALLBACK_ONRESULT", "onResult", true},
      {"SOUNDEVALUATION_CALLBACK_ONREALTIMEEVAL", "onRealtimeEval", true},
  };
  if (message == "SOUNDEVALUATION_CALLBACK_ONUPDATEVOLUME") {
    S::CallSpeechEvalEvent("onVolumeUpdate", text);  // too frequent to log
    return;
  }
  if (message == "SOUNDEVALUATION_CALLBACK_ONRESULTFILENAME") {
    // Logged together with its text; the return below keeps the general line from logging the
    // message again.
    ULog::Info("SOUNDEVALUATION_CALLBACK_ONRESULTFILENAME:" + text);
    S::CallSpeechEvalEvent("onResultFileName", text);
    return;
  }
  ULog::Info(message);
  if (message == "SOUNDEVALUATION_CALLBACK_ONREADY") {
    // Set before the event is sent, so that a listener of onReady already finds the new state.
    InvokeByName(S::kTypeName, "set__isReady", std::array{clay::Box(true)});
    S::CallSpeechEvalEvent("onReady");
  } else if (message == "SOUNDEVALUATION_CALLBACK_REQUESTPERMISSION") {
    S::CallSpeechEvalEvent("OnRecordPermissionCallback", text);
  } else if (message == "SOUNDEVALUATION_CALLBACK_ONAUDIOERROR") {
    // Cleared before onError is sent, so that its listeners no longer find an evaluation under
    // way.
    InvokeByName(S::kTypeName, "set__isEvaluating", std::array{clay::Box(false)});
    S::CallSpeechEvalEvent("onError", text);
  } else if (message == "SOUNDEVALUATION_CALLBACK_ONEND") {
    // The end is always told, also when the phone's text is no JSON object or its code no number: the
    // evaluation's listeners then get the code and message of a broken reply.
    int32_t code = kNoEndCode;
    std::string msg = kNoEndMessage;
    auto json = Orn::KQJson::Deserialize(text);
    if (json && json->IsDictionary()) {
      try {
        // Code and message fall back separately. A reply with only code 5 is told as 5 with the
        // fallback message; one with only msg "x" is told as 999 with "x". When AsInt throws, code
        // keeps 999 and msg is still read afterwards.
        if (auto* c = json->Find("code")) code = c->AsInt();
      } catch (const std::exception&) {
        clay::LogError("SOUNDEVALUATION_CALLBACK_ONEND: the code in '{}' is not a number; {} is told", text,
                       kNoEndCode);
      }
      if (auto* m = json->Find("msg")) msg = m->AsText();
    } else {
      clay::LogError("SOUNDEVALUATION_CALLBACK_ONEND: '{}' is not a JSON object; the end is told as {}", text,
                     kNoEndCode);
    }
    // The order is code, then message, and onEnd is found only if it takes exactly two parameters.
    std::array args{clay::Box(code), clay::Box(msg)};
    InvokeByName(S::kTypeName, "onEnd", args);
  } else {
    // The messages in the table are all different, so at most one row fires although the loop runs
    // to its end.
    for (auto& row : kRows)
      if (message == row.message) {
        if (row.withText)
          S::CallSpeechEvalEvent(row.event, text);
        else
          S::CallSpeechEvalEvent(row.event);
      }
  }
}

void NativePluginEventHandler::OnApplicationPause(bool paused) {
  // Acts on the return to the app only; going into the background sends nothing.
  if (!paused) Analytics::ReSubmitActivateView();
}

void NativePluginEventHandler::OnApplicationQuit() {
  clay::LogInfo("Application is Quiting!!!");
  if (OnComplete) OnComplete();
}

void NativePluginEventHandler::SceneLoaded(int buildIndex) {
  // Runs for additive loads too, because the subscription ignores the load mode.
  clay::LogInfo("SceneLoaded:{}", buildIndex);
  // The engine frees memory as it releases assets; it has no collector to run.
  clay::Resources::UnloadUnusedAssets();
}

void NativePluginEventHandler::Register(clay::ModuleInfo& module) {
  using H = NativePluginEventHandler;
  auto b = clay::RegisterComponent<H>(module, "Tovaro.Product.NativePluginEventHandler");
// The macro takes both the message text and the method from one identifier, so the two cannot
// drift apart. Renaming a method therefore changes the message the native side has to send, and a
// new handler needs its own entry in this list. The semicolon is part of the macro, which is why
// the entries have none.
#define KQ_MESSAGE(name) b.Message(#name, &H::name);
  KQ_MESSAGE(closeRecommendView)
  KQ_MESSAGE(closeDeveloperView)
  KQ_MESSAGE(pause)
  KQ_MESSAGE(resume)
  KQ_MESSAGE(removeUnused)
  KQ_MESSAGE(nativeNotification)
  KQ_MESSAGE(CloseAdPlane)
  KQ_MESSAGE(CLOSE_AD_CALLBACK)
  KQ_MESSAGE(VUNGLE_COMPLETE)
  KQ_MESSAGE(CLS_NAD_IMG)
  KQ_MESSAGE(onOnlineMVPlayerClose)
  KQ_MESSAGE(productViewControllerDidFinish)
  KQ_MESSAGE(productViewControllerFailure)
  KQ_MESSAGE(productViewControllerSuccess)
  KQ_MESSAGE(onReceiveMemoryWarrning)
  KQ_MESSAGE(onReceive)
  KQ_MESSAGE(VERIFY_CALLBACK)
  KQ_MESSAGE(PLAY_MOVIE_CALLBACK)
  KQ_MESSAGE(PHOTOGRAPH_CALLBACK)
  KQ_MESSAGE(OPEN_ALBUM_CALLBACK)
  KQ_MESSAGE(UNINSTALL_CALLBACK)
  KQ_MESSAGE(CLOSE_UPDATEBABYINFODIALOG_CALLBACK)
  KQ_MESSAGE(TOVAROUPDATE_CALLBACK)
  KQ_MESSAGE(REWARD_INCENTIVE_VIDEO_BACK)
  KQ_MESSAGE(REWARD_CALLBACK_CLOSE_NAME)
  KQ_MESSAGE(PARENT_CENTER_USER_CHANGE_CALLBACK)
  KQ_MESSAGE(END_SPLASH)
  KQ_MESSAGE(WELCOME_UI_VOMO_CALLBACK)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONREADY)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONBEGIN)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONBACKVADTIMEOUT)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONFRONTVADTIMEOUT)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONRECORDLENGTHOUT)
  KQ_MESSAGE(SOUNDEVALUATION_ONPLAYCOMPELETED)
  KQ_MESSAGE(SOUNDEVALUATION_ONRECORDSTOP)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_REQUESTPERMISSION)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONUPDATEVOLUME)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONRESULT)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONREALTIMEEVAL)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONEND)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONAUDIOERROR)
  KQ_MESSAGE(SOUNDEVALUATION_CALLBACK_ONRESULTFILENAME)
#undef KQ_MESSAGE
}

}  // namespace Tovaro::Product
