/*
 * Fills the product module's registry with the service types under text names, and clears the
 * process-wide state those services hold between runs. RegisterServiceTypes goes group by group:
 * back key, ads, speech, self-promotion, exit window, small components. Types are entered as
 * components, plain types or enums, and methods are attached where a caller knows only a name.
 * Most of those methods are small lambdas that forward to a singleton or emit a static event, so
 * such a call needs no reference to the service's header. ResetServiceState leaves the
 * registrations alone and resets only the services' static data.
 */
#include "product/service_types.h"

#include "engine/scene/component_registry.h"
#include "product/ads/banner_ad.h"
#include "product/ads/mv_button.h"
#include "product/ads/nilo_advertisment_data.h"
#include "product/ads/plugin_reward_video.h"
#include "product/ads/show_insert_ad.h"
#include "product/ads/show_native_ad.h"
#include "product/components/image_animation.h"
#include "product/components/nilo_arabian_text_support.h"
#include "product/components/small_components.h"
#include "product/crash/kq_crash_report.h"
#include "product/escape/escape_tip_manager.h"
#include "product/escape/nilo_android_escape_controller.h"
#include "product/escape/nilo_escape_handlers.h"
#include "product/escape/nilo_escape_international.h"
#include "product/hubora/hubora_escape.h"
#include "product/hubora/self_ad.h"
#include "product/social/social.h"
#include "product/speech/speech_eval.h"

namespace Tovaro::Product {

// The strings, not the C++ identifiers, are the lookup keys: SelfADWatchDogComponent, for example,
// is entered as "Tovaro.Product.Hubora.SelfADWatchDog". A C++ class can be renamed without
// touching its string, but changing a string cuts off whoever finds the type by that name.
void RegisterServiceTypes(clay::ModuleInfo& m) {
  // The back key: the controller, the handler family (abstract bases included, so that the controller's
  // search by base finds the game's handler).
  clay::RegisterComponent<NiloAndroidEscapeController>(m, "Tovaro.Product.NiloAndroidEscapeController");
  clay::RegisterComponent<NiloEscapeModuleBase>(m, "Tovaro.Product.NiloEscapeModuleBase");
  clay::RegisterComponent<NiloEscapeInternationalModuleBase>(
      m, "Tovaro.Product.NiloEscapeInternationalModuleBase");
  clay::RegisterComponent<NiloEscapeAndroid>(m, "Tovaro.Product.NiloEscapeAndroid");
  clay::RegisterComponent<NiloEscapeEmpty>(m, "Tovaro.Product.NiloEscapeEmpty");
  clay::RegisterComponent<GoogleChannelBackExample>(m, "Tovaro.Product.GoogleChannelBackExample");
  clay::RegisterComponent<HuboraEscapeNotZh>(m, "Tovaro.Product.HuboraEscapeNotZh");
  clay::RegisterComponent<KQCrashReportScript>(m, "Tovaro.Product.KQCrashReportScript");

  // Ads. The welcome layer reaches the two native-ad fronts by name.
  clay::RegisterEnum<ADPosition>(m, "Tovaro.Product.ADPosition");
  // The data type and its array wrapper are entered with Register instead of RegisterComponent:
  // they are values, not parts attached to a scene object.
  clay::Register<NiloAdvertismentData>(m, "Tovaro.Product.NiloAdvertismentData");
  clay::Register<NiloAdvertismentDataArrayWrapper>(m, "Tovaro.Product.NiloAdvertismentDataArrayWrapper");
  // The unary plus turns a lambda without captures into a plain function pointer. Instance() is
  // called inside the lambda, so registering does not touch the ad object; it is looked up when
  // the method is invoked, and a lookup after a reset does not go through a pointer kept here.
  clay::RegisterComponent<ShowInsertAD>(m, "Tovaro.Product.ShowInsertAD")
      .Method(
          "SetIsWelcomeEntry",
          +[](bool welcomeEntry) { ShowInsertAD::Instance()->SetIsWelcomeEntry(welcomeEntry); });
  clay::RegisterComponent<ShowInsertADEntry>(m, "Tovaro.Product.ShowInsertADEntry");
  // Both methods take no arguments and also go to the current instance at call time. Their names
  // are part of the contract with the welcome layer and have to stay as spelled.
  clay::RegisterComponent<ShowNativeAD>(m, "Tovaro.Product.ShowNativeAD")
      .Method(
          "DelayInvoke", +[] { ShowNativeAD::Instance()->DelayInvoke(); })
      .Method(
          "ResetAgeAdTimeEndWel", +[] { ShowNativeAD::Instance()->ResetAgeAdTimeEndWel(); });

  // The callback receiver hands the phone's reward-video outcomes here by name.
  clay::Register<PluginRewardVideo>(m, "Tovaro.Product.PluginRewardVideo")
      .Method("NativeCallback", &PluginRewardVideo::NativeCallback);
  clay::RegisterComponent<MVButton>(m, "Tovaro.Product.MVButton");

  // The callback receiver fires the speech events by name.
  using SpeechEvaluation::SpeechEval;
  using Text = const std::string&;
  clay::RegisterEnum<SpeechEvaluation::EvalType>(m, "Tovaro.Product.SpeechEvaluation.EvalType");
  // Names map to SpeechEval in three ways. The two "set__" names lead to setters that are called
  // differently in C++, most "on" names emit the static event of the same name, and
  // "OnRecordPermissionCallback" and "onEnd" run a function instead of a bare Emit. Events that
  // carry data pass their text on unparsed, so listeners do the parsing. The spelling
  // "onRecourdTimeout" is a key like the others and must match what the receiver sends.
  clay::Register<SpeechEval>(m, "Tovaro.Product.SpeechEvaluation.SpeechEval")
      .Method("set__isReady", &SpeechEval::SetReady)
      .Method("set__isEvaluating", &SpeechEval::SetEvaluating)
      .Method(
          "OnRecordPermissionCallback", +[](Text data) { SpeechEval::OnRecordPermissionCallback(data); })
      .Method(
          "onReady", +[] { SpeechEval::onReady.Emit(); })
      .Method(
          "onBegin", +[] { SpeechEval::onBegin.Emit(); })
      .Method(
          "onStop", +[] { SpeechEval::onStop.Emit(); })
      .Method(
          "onPlaybackComplete", +[] { SpeechEval::onPlaybackComplete.Emit(); })
      .Method(
          "onFrontVADTimeout", +[] { SpeechEval::onFrontVADTimeout.Emit(); })
      .Method(
          "onBackVADTimeout", +[] { SpeechEval::onBackVADTimeout.Emit(); })
      .Method(
          "onRecourdTimeout", +[] { SpeechEval::onRecourdTimeout.Emit(); })
      .Method(
          "onError", +[](Text t) { SpeechEval::onError.Emit(t); })
      .Method(
          "onRealtimeEval", +[](Text t) { SpeechEval::onRealtimeEval.Emit(t); })
      .Method(
          "onVolumeUpdate", +[](Text t) { SpeechEval::onVolumeUpdate.Emit(t); })
      .Method(
          "onResult", +[](Text t) { SpeechEval::onResult.Emit(t); })
      .Method(
          "onResultFileName", +[](Text t) { SpeechEval::onResultFileName.Emit(t); })
      .Method("onEnd", &SpeechEval::FireEnd);

  // The container app's self-promotion: its watch dog (its start-up step registers with the application's
  // initializers).
  clay::RegisterComponent<Hubora::SelfADWatchDogComponent>(m, "Tovaro.Product.Hubora.SelfADWatchDog");

  // The container app's exit window: its back-key handler (attached by a host that wants it), the
  // window of the template "HuboraEscape/HuboraEscape" and its tap hint.
  clay::Register<HuboraEscapeData>(m, "Tovaro.Product.HuboraEscapeData");
  // The handler, the window and the tap hint are components, while HuboraEscapeData above them is
  // entered as a plain type.
  clay::RegisterComponent<HuboraEscape>(m, "Tovaro.Product.HuboraEscape");
  clay::RegisterComponent<HuboraEscapeWindow>(m, "Tovaro.Product.HuboraEscapeWindow");
  clay::RegisterComponent<HuboraEscapeClicker>(m, "Tovaro.Product.HuboraEscapeClicker");
  clay::RegisterComponent<ProductBasicWindow>(m, "Tovaro.Product.ProductBasicWindow");

  // Small components.
  clay::Register<ImageAnimationData>(m, "Tovaro.Product.ImageAnimation+Data");
  clay::RegisterComponent<ImageAnimation>(m, "Tovaro.Product.ImageAnimation");
  clay::RegisterComponent<NiloArabianTextSupport>(m, "Tovaro.Product.NiloArabianTextSupport");
  // These three names start with their own namespace instead of "Tovaro.Product", so a lookup has
  // to use that prefix.
  clay::RegisterComponent<Pantrovia::AutoHide>(m, "Pantrovia.AutoHide");
  clay::RegisterComponent<Pantrovia::IPhoneXUIX>(m, "Pantrovia.IPhoneXUIX");
  clay::RegisterComponent<Pantrovia::CookModeSelectManager>(m, "Pantrovia.CookModeSelectManager");
}

// Each service clears its own statics through its Reset. A new service that keeps process-wide
// state needs a line here, or its state from one run carries over into the next.
void ResetServiceState() {
  NiloAndroidEscapeController::Reset();
  EscapeTipManager::Reset();
  KQCrashReport::Reset();
  BannerAD::Reset();
  ShowInsertAD::Reset();
  ShowNativeAD::Reset();
  PluginRewardVideo::Reset();
  Social::Reset();
  SpeechEvaluation::SpeechEval::Reset();
  Hubora::SelfAD::Reset();
  Hubora::SelfADServiceProvider::Reset();
  // The watch dog's static counter is set back directly, beside the resets of the two
  // self-promotion classes above.
  Hubora::SelfADWatchDogComponent::DebugUpTime = 0;
}

}  // namespace Tovaro::Product
