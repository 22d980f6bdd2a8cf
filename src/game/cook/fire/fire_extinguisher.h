#pragma once
// The fire extinguisher the player drags in front of the kitchen: it sprays while held, finds the station
// in front of its nozzle on every press and drag step, and tells the kitchen fire where it aims and how
// the finger moves across the screen (so the camera can follow towards either edge).
#include <boost/describe.hpp>

#include <functional>

#include "engine/graphics/particle_system.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/gesture/drag_tool_base.h"

namespace Pantrovia::Cook {

class CookPlaceBase;

class FireExtinguisher : public DragToolBase {
 public:
  static constexpr const char* kSprayLoop = AudioKeys::Effect::CTXS14004;
  static constexpr float kRayLength = 50;

  clay::Ref<clay::ParticleSystem> _fireExtinguisherEffect;

  void SetDragDirectionCallback(std::function<void(float screenPosX, float deltaX)> callback) {
    _dragDirectionCallback = std::move(callback);
  }
  void SetSprayOnCookPlaceCallback(std::function<void(CookPlaceBase*)> callback) {
    _sprayOnCookPlaceCallback = std::move(callback);
  }
  void Out(std::function<void()> callback) override;

  /// The station the nozzle points at, or null.
  CookPlaceBase* StationInFront() const;

 protected:
  void OnAwake() override;
  void OnDown() override;
  void OnDrag(clay::PointerEventData& eventData) override;
  void OnUp() override;

 private:
  void NozzleTest();
  std::function<void(float, float)> _dragDirectionCallback;
  std::function<void(CookPlaceBase*)> _sprayOnCookPlaceCallback;

 public:
  BOOST_DESCRIBE_CLASS(FireExtinguisher, (DragToolBase), (_fireExtinguisherEffect), (), ())
};

}  // namespace Pantrovia::Cook
