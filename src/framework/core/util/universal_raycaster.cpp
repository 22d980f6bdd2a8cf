/*
 * Takes the event system's hits under the pointer, drops those outside the layer mask, and judges
 * what is on top from the rest.
 */
#include "framework/core/util/universal_raycaster.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace Tovaro::Orn {

std::vector<clay::PointerHit> UniversalRaycaster::Cast(uint32_t layerMask) {
  std::vector<clay::PointerHit> hits = clay::EventSystem::RaycastAll(clay::Input::MousePosition());
  std::erase_if(hits, [&](const clay::PointerHit& h) {
    clay::Object* o = h.object.Get();
    // A hit whose object is gone gets -1 and is dropped; the range test keeps the shift within 32
    // bits.
    int layer = o ? o->Layer() : -1;
    return layer < 0 || layer > 31 || !(layerMask & (1u << layer));
  });
  return hits;
}

bool UniversalRaycaster::IsOnTop(const clay::Object* object, uint32_t layerMask) {
  auto hits = Cast(layerMask);
  return object && !hits.empty() && hits.front().object.Get() == object;
}

}  // namespace Tovaro::Orn
