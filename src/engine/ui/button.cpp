/*
 * Sends pointer clicks and presses from code through one check before OnClick.
 */
#include "engine/ui/button.h"

namespace clay {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  OnClick();
}

}  // namespace clay
