#pragma once
// A button: a click while interactable calls OnClick, whose default calls every onClick listener.
// Subclass it to add behaviour (a sound, a cooldown) around the click:
//
//   class SoundButton : public Button {
//     void OnClick() override { PlayClick(); Button::OnClick(); }
//   };
#include <boost/describe.hpp>

#include "engine/base/signal.h"
#include "engine/ui/selectable.h"

namespace clay {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Listeners belong to the button they were added on: a clone starts with none.
  Signal<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  /// Clicks the button from code, as a finger would (nothing happens while it is not interactable).
  void Press();

 protected:
  virtual void OnClick() { onClick.Emit(); }
};

BOOST_DESCRIBE_STRUCT(Button, (Selectable), ())

}  // namespace clay
