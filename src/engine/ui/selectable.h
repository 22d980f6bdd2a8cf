#pragma once
// The base of widgets a finger presses: a state (normal, highlighted, pressed, disabled) shown by
// tinting the target graphic or by squashing it, which is what the game's round buttons do. A
// selectable is interactable only when it is and every canvas group above lets it be.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace clay {

class Graphic;

enum class Transition { None, ColorTint, Scale };
BOOST_DESCRIBE_ENUM(Transition, None, ColorTint, Scale)

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
BOOST_DESCRIBE_ENUM(SelectionState, Normal, Highlighted, Pressed, Disabled)

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::Scale;
  /// What the transition changes; the graphic on this object when left empty.
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Scale transition: the size while pressed, as a share of the resting size.
  float pressedScale = 0.9f;
  /// Seconds a change of state takes (unscaled: a paused game still answers touches).
  float fadeDuration = 0.1f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Interactable here and in every canvas group above.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  SelectionState CurrentState() const;
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  /// Shows a state; subclasses may add to it.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  Graphic* Target() const;
  void Animate();
  bool _pressed = false;
  bool _hovered = false;
  SelectionState _shown = SelectionState::Normal;
  glm::vec4 _tintFrom{1}, _tintTo{1};
  float _scaleFrom = 1, _scaleTo = 1, _scaleNow = 1;
  glm::vec3 _restScale{1};
  float _fade = 1;  // 0..1 through the current change
  bool _started = false;
};

BOOST_DESCRIBE_STRUCT(Selectable, (Component),
                      (interactable, transition, targetGraphic, normalColor, highlightedColor, pressedColor,
                       disabledColor, pressedScale, fadeDuration))

}  // namespace clay
