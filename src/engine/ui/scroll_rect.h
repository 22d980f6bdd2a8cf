#pragma once
// A scroll view: drag the content about inside the viewport. Let go and it glides on (inertia) and, past
// an edge, springs back (elastic) or never goes past (clamped). Buttons inside still take taps; a drag
// past the threshold goes to the scroll view instead and cancels the tap.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/base/signal.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace clay {

enum class MovementType { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

/// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  /// The visible area; this object's rectangle when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Elastic: roughly the seconds the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed the content keeps after a second of gliding.
  float decelerationRate = 0.135f;
  /// Called with the normalised position whenever the content moved.
  Signal<glm::vec2> onValueChanged;

  glm::vec2 Velocity() const { return _velocity; }
  void SetVelocity(glm::vec2 v) { _velocity = v; }
  void StopMovement() { _velocity = glm::vec2(0); }
  bool Dragging() const { return _dragging; }

  /// 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box2 {
    glm::vec2 min{0}, max{0};
    glm::vec2 Size() const { return max - min; }
    bool operator==(const Box2&) const = default;
  };
  RectTransform* View() const;
  void UpdateBounds();
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);

  Box2 _viewBounds, _contentBounds, _prevView, _prevContent;
  glm::vec2 _velocity{0};
  glm::vec2 _pointerStart{0}, _contentStart{0}, _prevPosition{0};
  bool _dragging = false;
  bool _hasPrev = false;
};

BOOST_DESCRIBE_STRUCT(ScrollRect, (Component),
                      (content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                       decelerationRate))

}  // namespace clay
