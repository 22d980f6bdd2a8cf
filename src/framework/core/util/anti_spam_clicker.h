#pragma once
// Click debouncing: a click counts only when at least `interval` seconds of real time have passed since
// the last one that counted (and since start-up, so clicks in the first interval are ignored).
//
// AntiSpamClicker listens to the button on its object when there is one (whatever the mode), else takes
// the object's pointer events itself (its click, or its press in MouseDown mode); AntiSpamClicker3D
// watches the pointer over a 3D object that ray casts hit. ButtonEvent only relays a button's clicks.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/base/signal.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Tovaro::Orn {

enum class AntiSpamClickMode { MouseDown = 0, MouseClick = 1 };
BOOST_DESCRIBE_ENUM(AntiSpamClickMode, MouseDown, MouseClick)

class AntiSpamClicker : public clay::Component,
                        public clay::IPointerClickHandler,
                        public clay::IPointerDownHandler,
                        public clay::IPointerHandlerFilter {
 public:
  clay::Signal<AntiSpamClicker&> Click;
  AntiSpamClickMode clickMode = AntiSpamClickMode::MouseClick;
  /// Runs after the Click handlers, for what a scene wires up.
  clay::Signal<> clickEvent;
  float _interval = 1;

  /// The debounced click.
  void OnClick();

  void OnPointerClick(clay::PointerEventData&) override { OnClick(); }
  void OnPointerDown(clay::PointerEventData&) override { OnClick(); }
  bool TakesPointerEvent(clay::PointerEventKind kind) const override;
  void Awake() override;

 private:
  float _lastClickRealTime = 0;
  clay::Ref<clay::Button> _button;
};

class ButtonEvent : public clay::Component {
 public:
  clay::Signal<ButtonEvent&> Click;
  clay::Button* GetButton() const { return _button.Get(); }
  void Awake() override;

 private:
  clay::Ref<clay::Button> _button;
};

class AntiSpamClicker3D : public clay::Component {
 public:
  clay::Signal<AntiSpamClicker3D&> Click;
  clay::Signal<> clickEvent;
  AntiSpamClickMode clickMode = AntiSpamClickMode::MouseClick;
  float _interval = 1;

  void Update() override;

 private:
  void Fire();
  float _lastClickRealTime = 0;
  bool _isMouseDown = false;
  glm::vec2 _lastMousePoint{0};
};

BOOST_DESCRIBE_STRUCT(AntiSpamClicker, (clay::Component), (clickMode, _interval))
BOOST_DESCRIBE_STRUCT(AntiSpamClicker3D, (clay::Component), (clickMode, _interval))
BOOST_DESCRIBE_STRUCT(ButtonEvent, (clay::Component), ())

}  // namespace Tovaro::Orn
