#pragma once
// The banner policy over the native banner view: what the game wants (shown or not, and where), and a
// suppression that a window holds while it is open, after which the wanted state comes back.
#include "product/ads/nilo_advertisment_data.h"

namespace Tovaro::Product {

class BannerAD {
 public:
  /// Whether the game wants the banner.
  static inline bool IsShown = false;
  static inline bool IsSuppressed = false;
  /// The position of the last show request.
  static inline ADPosition lastPosition = ADPosition::NONE;

  static void Show(ADPosition position) { Show(position, true); }
  /// `changeFlag` records the wish; a suppressed show only remembers its position.
  static void Show(ADPosition position, bool changeFlag);
  static void Hide() { Hide(true); }
  /// Hiding is never suppressed.
  static void Hide(bool changeFlag);
  /// On: later shows wait (the caller hides the banner itself). Off: the wanted state comes back.
  static void SuppressADFromShowing(bool enable);

  static void Reset();
};

}  // namespace Tovaro::Product
