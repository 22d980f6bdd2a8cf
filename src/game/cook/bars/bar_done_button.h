#pragma once
// The Done button of a progress bar: a button that also reports where the finger went down and came up,
// so the bar can accept a release near the press even when it does not count as a click.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/input/pointer_event_data.h"
#include "engine/ui/button.h"

namespace Pantrovia::Cook {

class BarDoneButton : public clay::Button {
 public:
  void SetDownCallback(std::function<void(glm::vec2)> down) { _down = std::move(down); }
  void SetUpCallback(std::function<void(glm::vec2)> up) { _up = std::move(up); }

  void OnPointerDown(clay::PointerEventData& e) override {
    clay::Button::OnPointerDown(e);
    if (IsInteractable() && _down) _down(e.position);
  }
  void OnPointerUp(clay::PointerEventData& e) override {
    clay::Button::OnPointerUp(e);
    // Told before the click, as a release comes before its click.
    if (IsInteractable() && _up) _up(e.position);
  }

 private:
  std::function<void(glm::vec2)> _down, _up;

 public:
  BOOST_DESCRIBE_CLASS(BarDoneButton, (clay::Button), (), (), ())
};

}  // namespace Pantrovia::Cook
