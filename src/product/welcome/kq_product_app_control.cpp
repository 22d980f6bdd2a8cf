/*
 * Carries a visit to the welcome scene from the end of the splash to the start of the game, mostly
 * by named calls to the native side. KQWelcomeScene adds a component that counts frames and then
 * closes the splash, which sets the static flag that WelcomeRoutine polls. StartWelcomeScene
 * launches the routine and EndWelcomeScene stops it, both through the same _visit object. The two
 * static flags outlast a visit, so later visits find the splash already closed.
 */
#include "product/welcome/kq_product_app_control.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/object.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/routine/easy_routine.h"
#include "product/native/nilo_android.h"
#include "product/native/nilo_android_expand.h"
#include "product/native/nilo_ios.h"
#include "product/native/open_protocol.h"
#include "product/services/kq_audio.h"

namespace Tovaro::Product {
namespace {

constexpr int kToastLong = 2;

// Matches by name and argument count only, not by argument types; the first match runs. A missing
// type or method is passed over silently.
void InvokeStatic(const char* typeName, const char* method, std::span<const clay::Box> args) {
  const clay::TypeInfo* type = clay::TypeRegistry::FindByFullName(typeName);
  if (!type) return;
  for (auto& m : type->staticMethods)
    if (m.name == method && m.params.size() == args.size()) {
      m.invoke({}, args);
      return;
    }
}

}  // namespace

void WelcomeAdCalls::SetIsWelcomeEntry(bool value) {
  std::array args{clay::Box(value)};
  InvokeStatic("Tovaro.Product.ShowInsertAD", "SetIsWelcomeEntry", args);
}
void WelcomeAdCalls::DelayNativeAd() { InvokeStatic("Tovaro.Product.ShowNativeAD", "DelayInvoke", {}); }
void WelcomeAdCalls::ResetAgeAdTimeEndWel() {
  InvokeStatic("Tovaro.Product.ShowNativeAD", "ResetAgeAdTimeEndWel", {});
}

void KQProductAppControl::ResetRun() {
  firstTimeAccess = true;
  splashScreenClosed = false;
  Reset();
}

void KQProductAppControl::CloseSplashScreen() {
  // Once the first visit has set up the home page, a later welcome scene's closer does nothing
  // here.
  if (!firstTimeAccess) return;
  NiloAndroid::CallStatic("intoGame");
  splashScreenClosed = true;
}

void KQProductAppControl::StartWelcomeScene() {
  if (_welcomeSceneStarted) return;
  clay::Resources::UnloadUnusedAssets();
  _welcomeSceneStarted = true;
  // The number is never read; the object only identifies the routine for StopRoutine.
  _visit = std::make_shared<int>(0);
  Orn::EasyRoutine::Ins()->StartRoutine(WelcomeRoutine(), Orn::RefObject(_visit));
}

clay::Routine KQProductAppControl::WelcomeRoutine() {
  clay::LogError("KQProductAppControl.WelcomeRoutine");
  // The native home page is set up only over a closed splash.
  while (!splashScreenClosed) co_await clay::NextFrame{};
  // Later visits skip the loop above and wait just this one frame.
  co_await clay::NextFrame{};
  if (firstTimeAccess) {
    NiloAndroid::CallStatic("initHomePage");
    // Cleared only here, so a visit that ends while still waiting leaves the next one to count as
    // the first.
    firstTimeAccess = false;
    clay::LogError("StartWelcomeScene 0");
  } else {
    NiloAndroid::CallStatic("goBackToHomePage");
    OpenProtocol::InvokeDirectly("business/addWelcomeUI");
    clay::LogInfo("StartWelcomeScene 1");
  }
  WelcomeAdCalls::SetIsWelcomeEntry(true);
  WelcomeAdCalls::DelayNativeAd();
}

void KQProductAppControl::EndWelcomeScene() {
  if (!_welcomeSceneStarted) return;
  _welcomeSceneStarted = false;
  // A visit that ends while its routine still waits for the splash sets up no home page.
  if (auto* runner = Orn::EasyRoutine::Existing(); runner && _visit)
    runner->StopRoutine(Orn::RefObject(_visit));
  _visit.reset();
  NiloAndroid::CallStatic("intoGame");
  OpenProtocol::InvokeDirectly("business/removeWelcomeUI");
  clay::LogInfo("EndWelcomeScene");
  WelcomeAdCalls::ResetAgeAdTimeEndWel();
}

void KQWelcomeScene::Awake() {
  clay::LogInfo("KQWelcomeScene");
  GetObject().AddComponent<KQWelcomeCloseSplashScreen>();
}

// With waitFrames at 2, two calls count down to 0 and the third closes the splash.
void KQWelcomeCloseSplashScreen::LateUpdate() {
  if (waitFrames > 0) {
    --waitFrames;
    return;
  }
  CloseNow();
  clay::Object::Destroy(this);
}

void WelcomeSceneAudio::PlayTapAudio() {
  if (auto sfx = KQAudio::Sfx()) sfx->Play("Audio/tap");
}

// Languages other than "zh" and "zht" get neither voice nor toast; a missing voice channel skips
// only the sound.
void WelcomeSceneAudio::PlayLostWifiAudio() {
  std::string language = Orn::BasicEntryInternalExt::GetLanguage();
  if (language != "zh" && language != "zht") return;
  if (auto voice = KQAudio::Voice()) voice->Play("Audio/这里还有好多好玩的");
  ShowToast(language);
}

void WelcomeSceneAudio::ShowToast(const std::string& language) {
  bool ios = Orn::BasicEntry::Ins().IsIOSPlatform();
  if (language == "zh") {
    if (ios)
      NiloIOS::ShowToast("wifi未连接，请检查网络设置");
    else
      NiloAndroidExpand::MakeText("wifi未连接，请检查网络设置", kToastLong);
  } else if (language == "zht") {
    NiloAndroidExpand::MakeText("wifi未連接，請檢查網絡設置", kToastLong);
  }
}

}  // namespace Tovaro::Product
