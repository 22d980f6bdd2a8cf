/*
 * Runs two ad triggers over one shared state: a one-second timer started by the welcome scene and
 * a per-frame check of the time played. DelayInvoke clears isPlaying and ResetAgeAdTimeEndWel sets
 * it, so only one trigger can act at a time. A request made during play sets
 * isAlreadyShowADinGameScene, and the next return to the welcome scene uses that flag up instead
 * of asking again.
 */
#include "product/ads/show_native_ad.h"

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/timer/timer_system.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {

ShowNativeAD* ShowNativeAD::Instance() {
  if (ShowNativeAD* existing = _instance.Get()) return existing;
  clay::Object* object = clay::Object::Create(kObjectName);
  auto* ad = object->AddComponent<ShowNativeAD>();
  _instance = ad;
  // The first welcome scene of a run shows nothing.
  ad->isAlreadyShowADinGameScene = true;
  ad->isBanNativeEditorV2 = Orn::OrnConfExtTovaroEntry::DisableNativeADV2(Orn::OrnCfg::App());
  ULog::Info("==========Init ad");
  ULog::Info("-----Native1---isBanNativeV2", ad->isBanNativeEditorV2);
  clay::Object::DontDestroyOnLoad(object);
  return ad;
}

void ShowNativeAD::Awake() {
  noNativeAd = Orn::OrnConfExtTovaroEntry::NoNativeAd(Orn::OrnCfg::App());
  // An age of 3 sets the flag and 4 leaves it clear. The ad on returning to the welcome scene does
  // not test it.
  NoPlayingAD = NiloAndroid::GetAppAge() < kMinAppAge;
  try {
    if (Orn::BasicEntryInternalExt::Channel() == Orn::Internal::NiloChannel::A005) {
      ULog::Info("======================A005");
      isA005 = true;
    }
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
  }
  currentTime = clay::Clock::Time();
  ULog::Info("ShowNativeAd.noNativeAd:", noNativeAd);
  ULog::Info("ShowNativeAd.NoPlayingAD:", NoPlayingAD);
  ULog::Info("ShowNativeAd.isA005:", isA005);
}

void ShowNativeAD::DelayInvoke() {
  isPlaying = false;
  Orn::TimerSystem::Timeout(
      kWelcomeDelay, [this] { ShowOlderAgeNativeIsBegin(); }, this);
}

void ShowNativeAD::ResetAgeAdTimeEndWel() {
  // Time spent in the welcome scene must not count as play, so the clock restarts here.
  isPlaying = true;
  ResetAgeAdTime();
}

void ShowNativeAD::ResetAgeAdTime() { currentTime = clay::Clock::Time(); }

void ShowNativeAD::ShowOlderAgeNativeIsBegin() {
  // isPlaying is tested when the timer fires: a player who began the game within that second gets
  // no ad, and the skip flag stays as it was.
  if (noNativeAd || !isA005 || isPlaying) return;
  if (isAlreadyShowADinGameScene) {
    isAlreadyShowADinGameScene = false;
    return;
  }
  ShowOlderAgeNative();
  ULog::Info("=========ShowOlderAgeNative==");
}

void ShowNativeAD::ShowOlderAgeNativeIsPlaying() {
  // Without this restart Update would ask again on the very next frame.
  ResetAgeAdTime();
  isAlreadyShowADinGameScene = true;
  ShowOlderAgeNative();
  ULog::Info("=========ShowOlderAgeNative==");
}

void ShowNativeAD::ShowOlderAgeNative() {
  if (isBanNativeEditorV2) NiloAndroid::ShowOlderAgeNative();
}

void ShowNativeAD::Update() {
  if (NoPlayingAD || noNativeAd || !isA005 || !isPlaying) return;
  // With currentTime at 100, the clock has to pass 340 before an ad is asked for.
  if (clay::Clock::Time() - currentTime > AD_TIME) ShowOlderAgeNativeIsPlaying();
}

void ShowNativeAD::Reset() {
  _instance = nullptr;
  NoPlayingAD = false;
}

}  // namespace Tovaro::Product
