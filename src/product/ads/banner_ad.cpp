/*
 * Keeps the game's wish for a banner apart from the calls to the native view, so that a
 * suppression can end by replaying the wish.
 */
#include "product/ads/banner_ad.h"

#include "framework/core/log/ulog.h"
#include "product/native/native_entry.h"

namespace Tovaro::Product {

void BannerAD::Show(ADPosition position, bool changeFlag) {
  lastPosition = position;
  // Recorded before the suppression test, so a show asked for meanwhile appears on release.
  if (changeFlag) IsShown = true;
  if (IsSuppressed) {
    ULog::Info("[BannerAD]:Show being suppressed");
    return;
  }
  NativeEntry::ShowAdView(int(position));
  ULog::Info("[BannerAD]:Shown");
}

void BannerAD::Hide(bool changeFlag) {
  NativeEntry::HideAdView();
  ULog::Info("[BannerAD]:Hidden");
  if (changeFlag) IsShown = false;
}

void BannerAD::SuppressADFromShowing(bool enable) {
  IsSuppressed = enable;
  if (enable) return;
  ULog::Info("[BannerAD]:Releasing suppress");
  // Passing false replays the wish without changing it.
  if (IsShown)
    Show(lastPosition, false);
  else
    Hide(false);
}

void BannerAD::Reset() {
  IsShown = false;
  IsSuppressed = false;
  lastPosition = ADPosition::NONE;
}

}  // namespace Tovaro::Product
