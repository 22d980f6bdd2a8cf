#pragma once
// What every raycaster of the event system (UI canvases and the cameras' physics) reports under the
// pointer, topmost first.
#include <vector>

#include "engine/input/pointer_hit.h"

namespace Tovaro::Orn {

class UniversalRaycaster {
 public:
  /// Every layer but 2 ("Ignore Raycast").
  static constexpr uint32_t kDefaultMask = ~(1u << 2);

  /// The hits under the pointer whose object's layer is in `layerMask`, topmost first.
  static std::vector<clay::PointerHit> Cast(uint32_t layerMask = kDefaultMask);
  /// Whether `object` is the topmost hit under the pointer.
  static bool IsOnTop(const clay::Object* object, uint32_t layerMask = kDefaultMask);
};

}  // namespace Tovaro::Orn
