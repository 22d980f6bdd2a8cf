#pragma once
// What a touch could reach now, for the driver and the built-in player: each raycaster that knows the
// screen rectangles of its targets (UI graphics, colliders seen by a camera) reports them here.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/ref.h"

namespace clay {

class Object;

struct TouchTarget {
  Ref<Object> object;  // the object whose handler a touch at the centre would reach
  // Screen pixels from the bottom left.
  float x = 0, y = 0, width = 0, height = 0;
};

class TouchTargets {
 public:
  using Provider = std::function<void(std::vector<TouchTarget>&)>;
  static ListenerId AddProvider(Provider provider);
  static void RemoveProvider(ListenerId id);
  /// Every reported target whose centre a touch would really reach (nothing lies over it), in the
  /// order the providers gave them.
  static std::vector<TouchTarget> Collect();
  static void Reset();
};

}  // namespace clay
