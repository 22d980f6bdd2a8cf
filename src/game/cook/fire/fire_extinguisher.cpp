/*
 * Turns press, drag and lift into spraying, and on each press and drag step reports what the
 * nozzle's ray meets to the callback that starts and stops the bars.
 */
#include "game/cook/fire/fire_extinguisher.h"

#include "engine/physics/physics.h"
#include "engine/physics/ray.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Cook {

void FireExtinguisher::OnAwake() {
  if (_fireExtinguisherEffect) _fireExtinguisherEffect->Stop();
}

CookPlaceBase* FireExtinguisher::StationInFront() const {
  if (!RayPoint) return nullptr;
  clay::Ray ray{RayPoint->Position(), RayPoint->Forward()};
  // The first hit whose direct parent carries a CookPlaceBase wins; other colliders are passed
  // over, so a station's collider has to sit one level below it.
  for (auto& hit : clay::Physics::RaycastAll(ray, kRayLength)) {
    if (!hit.collider) continue;
    clay::Transform* parent = hit.collider->GetObject().GetTransform().Parent();
    if (!parent) continue;
    if (auto* station = parent->GetObject().GetComponent<CookPlaceBase>()) return station;
  }
  return nullptr;
}

void FireExtinguisher::NozzleTest() {
  // Null is passed on too: it tells the listener that the spray has left the stations.
  if (_sprayOnCookPlaceCallback) _sprayOnCookPlaceCallback(StationInFront());
}

void FireExtinguisher::OnDown() {
  DragToolBase::OnDown();
  if (_fireExtinguisherEffect) _fireExtinguisherEffect->Play();
  AudioPlayManager::PlayLoopEffectSound2(kSprayLoop);
  NozzleTest();
}

void FireExtinguisher::OnDrag(clay::PointerEventData& eventData) {
  DragToolBase::OnDrag(eventData);
  NozzleTest();
  if (_dragDirectionCallback) _dragDirectionCallback(eventData.position.x, eventData.delta.x);
}

void FireExtinguisher::OnUp() {
  DragToolBase::OnUp();
  if (_fireExtinguisherEffect) _fireExtinguisherEffect->Stop();
  AudioPlayManager::StopLoopEffectSound2(kSprayLoop);
}

void FireExtinguisher::Out(std::function<void()> callback) {
  DragToolBase::Out(std::move(callback));
  // The tool may go out while still pressed, so the loop is stopped here as well as in OnUp.
  AudioPlayManager::StopLoopEffectSound2(kSprayLoop);
}

}  // namespace Pantrovia::Cook
