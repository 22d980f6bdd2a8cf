/*
 * A press stores the item and its position, and a later pointer event measures its movement from
 * there to decide whether the list's select event fires. Both selectors drop the item once the
 * gesture ends.
 */
#include "ui/scroll/scroll_panel_selectors.h"

#include <cmath>

#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "ui/scroll/scroll_panel.h"

namespace Tovaro::Orn::Lib {

void ScrollPanelItemSelectorBase::TakeItemUnder(clay::PointerEventData& e) {
  // The topmost hit that lies on an item, or inside one.
  for (clay::Object* o = e.pointerPressRaycast.object.Get(); o; o = o->Parent())
    if (auto* item = o->GetComponent<ScrollPanelItem>()) {
      _item = clay::Ref<ScrollPanelItem>(item);
      _pressPos = e.position;
      return;
    }
}

// Scales with the screen width: 5 pixels at 1366, 10 at 2732.
void ScrollPanelItemSelectorClick::Awake() { _tolerance = float(clay::Screen::Width()) * 5 / 1366; }

void ScrollPanelItemSelectorClick::OnPointerUp(clay::PointerEventData& e) {
  if (_item && _scrollPanel && glm::distance(e.position, _pressPos) <= _tolerance)
    _scrollPanel->FireSelectEvent(_item.Get());
  _item = {};
}

void ScrollPanelItemSelectorDrag::OnBeginDrag(clay::PointerEventData& e) {
  if (!_item || !_scrollPanel) return;
  glm::vec2 d = e.position - _pressPos;
  bool vertical = _scrollPanel->ScrollModeValue() == ScrollPanel::ScrollMode::Vertical;
  bool alongAxis = vertical ? std::abs(d.x) < std::abs(d.y) : std::abs(d.x) > std::abs(d.y);
  // An exact diagonal selects, as the scroll drag refuses it.
  if (!alongAxis) _scrollPanel->FireSelectEvent(_item.Get());
}

}  // namespace Tovaro::Orn::Lib
