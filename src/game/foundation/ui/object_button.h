#pragma once
// A tappable 3D object: it swells while pressed, calls back on a click, and pops in and out. While it
// grows in, its collider is off, so it cannot be tapped half-shown.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pantrovia {

class ObjectButton : public clay::Component,
                     public clay::IPointerDownHandler,
                     public clay::IPointerUpHandler,
                     public clay::IPointerClickHandler {
 public:
  static constexpr float kPressSeconds = 0.1f;
  static constexpr float kShowSeconds = 0.3f;

  /// Scale factor while pressed.
  float PressScale = 1.1f;
  /// Whether pressing animates the scale.
  bool IsScale = false;
  /// The collider that receives touches; may be absent.
  clay::Ref<clay::Collider> Coll;

  void Awake() override;
  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;

  /// Replaces the rest scale used by the press and show animations.
  void SetOriScale(glm::vec3 oriscale) { _oriScale = oriscale; }
  void SetClickCallback(std::function<void()> action) { _clickCallback = std::move(action); }
  void Show(bool isSnap);
  void Hide(bool isSnap);
  bool IsShown() const { return _isShow; }

 private:
  void SetCollider(bool enabled);

  glm::vec3 _oriScale{0};
  bool _isClicked = false;
  std::function<void()> _clickCallback;
  clay::Transform* _transform = nullptr;
  bool _isShow = false;

 public:
  BOOST_DESCRIBE_CLASS(ObjectButton, (clay::Component), (PressScale, IsScale, Coll), (),
                       (_oriScale, _isClicked, _isShow))
};

}  // namespace Pantrovia
