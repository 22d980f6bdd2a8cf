#pragma once
// The hand-held cleaning tool (sponge, cloth or vacuum cleaner, told apart by its object's name). While
// dragged it casts a ray from its tip and reports what the ray meets: stains (objects named with "污渍"),
// trash (named with "垃圾") or nothing. Its sounds follow its kind while it is held.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "game/foundation/gesture/drag_tool_base.h"

namespace Tovaro::Orn {
class AudioSequence;
}

namespace Pantrovia::Clean {

class CleanTool : public DragToolBase {
 public:
  static constexpr float kRayLength = 20;

  clay::Ref<clay::ParticleSystem> CleanEffect;
  glm::vec2 Edges{80, 30};
  glm::vec2 SpecialEdges{0, 0};
  /// The working ray follows the line from the camera through the tip, so it meets what lies under the
  /// finger even far from the tip (a tool held up before the camera).
  bool AimFromCamera = false;

  // The channels a step listens on; one left empty is skipped.
  std::function<void(glm::vec2)> _hitStainCallback;
  std::function<void(const clay::RaycastHit&)> _hitStainCallback2;
  std::function<void(clay::Transform&)> _hitTrashCallback;
  std::function<void()> _notHitCallback;

  void SetHitCallback(std::function<void(glm::vec2)> hitStain,
                      std::function<void(clay::Transform&)> hitTrash);
  void SetHitCallback(std::function<void(const clay::RaycastHit&)> hitStain,
                      std::function<void(clay::Transform&)> hitTrash, std::function<void()> notHit);

  void StopDrag() override;
  void In(std::function<void()> callback) override;
  void OnDestroy() override;

  /// One drag event's ray: what it met is reported on the channels; true when it met a stain or trash.
  bool CastRay(glm::vec2 screenPosition);
  bool IsHitStainOrTrash() const { return _isHitStainOrTrash; }

 protected:
  void OnAwake() override;
  void OnDown() override;
  void OnDrag(clay::PointerEventData& eventData) override;
  void OnUp() override;

 private:
  enum class Kind { Other, Sponge, Cloth, Vacuum };
  Kind ToolKind() const;
  void StopSounds();

  bool _isHitStainOrTrash = false;
  Tovaro::Orn::AudioSequence* _currentAudioSequence = nullptr;

 public:
  BOOST_DESCRIBE_CLASS(CleanTool, (DragToolBase), (CleanEffect, Edges, SpecialEdges, AimFromCamera), (),
                       (_isHitStainOrTrash))
};

}  // namespace Pantrovia::Clean
