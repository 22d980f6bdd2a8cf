/*
 * Decides whether a game scene gets a native ad and asks the native layer for it. The entry
 * component polls its object until that is drawable, waits its delay, calls the long-lived ad
 * component and then destroys its own object. The ad component holds the configuration switches
 * and the one-time welcome flag.
 */
#include "product/ads/show_insert_ad.h"

#include "engine/base/log.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {
namespace {

// A std::invalid_argument from the channel lookup is logged and counts as "not A005", so Awake
// goes on and no ad is shown.
bool IsA005() {
  try {
    return Orn::BasicEntryInternalExt::Channel() == Orn::Internal::NiloChannel::A005;
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
    return false;
  }
}

}  // namespace

ShowInsertAD* ShowInsertAD::Instance() {
  if (ShowInsertAD* existing = _instance.Get()) return existing;
  clay::Object* object = clay::Object::Create(kObjectName);
  auto* ad = object->AddComponent<ShowInsertAD>();
  _instance = ad;
  ad->isBanNativeEditorV2 = Orn::OrnConfExtTovaroEntry::DisableNativeADV2(Orn::OrnCfg::App());
  ULog::Info("==========Init Insert Ad V2======");
  ULog::Info("-----Native2---isBanNativeV2", ad->isBanNativeEditorV2);
  clay::Object::DontDestroyOnLoad(object);
  return ad;
}

void ShowInsertAD::Awake() {
  noNativeAd = Orn::OrnConfExtTovaroEntry::NoNativeAd(Orn::OrnCfg::App());
  if (IsA005()) {
    ULog::Info("======================A005");
    isA005 = true;
  }
  ULog::Info("ShowNativeAd.noNativeAd:", noNativeAd);
  ULog::Info("ShowNativeAd.isA005:", isA005);
}

void ShowInsertAD::BeginShowInsertAD() {
  // Tested before the welcome flag, so with this switch on a pending welcome skip is not used up.
  if (isBanNativeEditorV2) return;
  if (isWelcomeEntry) {
    // The first entry after the welcome scene is skipped once.
    isWelcomeEntry = false;
    return;
  }
  ULog::Info("--------------------Loading Native AD V2-----------------");
  if (!noNativeAd && isA005) {
    ULog::Info("--------------------Play Native AD  V2 Succeed-----------------------");
    NiloAndroid::ShowOlderAgeNative();
  }
}

void ShowInsertADEntry::OnBecameVisible() {
  clay::LogInfo("------GameScene Can Be Seen---------");
  canBeSeen = true;
}

// Without a MeshRenderer, being active in the hierarchy is enough.
bool ShowInsertADEntry::IsDrawable() const {
  if (!GetObject().ActiveInHierarchy()) return false;
  auto* renderer = GetObject().GetComponent<clay::MeshRenderer>();
  return !renderer || renderer->Enabled();
}

void ShowInsertADEntry::Start() { StartCoroutine(EntryRoutine(), "EntryRoutine"); }

clay::Routine ShowInsertADEntry::EntryRoutine() {
  // OnBecameVisible can also be called from outside; the loop then ends at its next test, one
  // `time` step later at most.
  while (!canBeSeen) {
    if (IsDrawable()) {
      OnBecameVisible();
      break;
    }
    co_await clay::Seconds(time);
  }
  co_await clay::Seconds(delayTime);
  clay::LogError("-NativeAd--GameScene Be Seen");
  ShowInsertAD::Instance()->BeginShowInsertAD();
  clay::Object::Destroy(&GetObject());
}

}  // namespace Tovaro::Product
