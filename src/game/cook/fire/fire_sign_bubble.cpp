/*
 * Switches a station's bubble on and off and blinks its mark from a named routine that runs only
 * between Show and Hide. Awake wires the button once and leaves the bubble hidden; the station and
 * callback are read at tap time, so they can be set later.
 */
#include "game/cook/fire/fire_sign_bubble.h"

#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia::Cook {

void FireSignBubble::Awake() {
  _btn = GetObject().GetComponent<CommonUIButtonBase>();
  if (_btn) {
    _btn->onClick.Add(clay::Owned(this, [this] {
      if (_clickCallback) _clickCallback(PointCookPlace.Get());
    }));
  }
  if (GetObject().ChildCount() > 0) mark = &GetObject().Child(0).GetTransform();
  GetObject().SetActive(false);
}

void FireSignBubble::Show() {
  GetObject().SetActive(true);
  IsShow = true;
  // Stopping first keeps a repeated Show from running two blinks on one mark.
  StopCoroutine("Blink");
  StartCoroutine(Blink(), "Blink");
}

void FireSignBubble::Hide() {
  StopCoroutine("Blink");
  IsShow = false;
  GetObject().SetActive(false);
}

clay::Routine FireSignBubble::Blink() {
  while (true) {
    if (mark) mark->SetLocalScale(glm::vec3(1));
    // Read anew each cycle, so the pace follows the fire: 0.4 s on and 0.1 s off when calm, 0.1 s
    // each when urgent.
    bool urgent = PointCookPlace && PointCookPlace->IsFireUrgent;
    co_await clay::Seconds(urgent ? 0.1f : 0.4f);
    if (mark) mark->SetLocalScale(glm::vec3(0));
    co_await clay::Seconds(0.1f);
  }
}

}  // namespace Pantrovia::Cook
