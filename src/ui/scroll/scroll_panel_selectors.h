#pragma once
// What turns a touch on a pooled item into the list's selection. The tap selector selects the item
// under a press that lifts where it went down (within 5 pixels on a screen 1366 wide); the drag
// selector selects it on a drag across the list's axis, leaving drags along the axis to scrolling.
// The list puts one of them on its own object, by its selection mode.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Tovaro::Orn::Lib {

class ScrollPanel;
class ScrollPanelItem;

class ScrollPanelItemSelectorBase : public clay::Component, public clay::IPointerDownHandler {
 public:
  void SetScroll(ScrollPanel* scroll) { _scrollPanel = scroll; }
  void OnApplicationPause(bool) override { _item = {}; }
  void OnApplicationFocus(bool) override { _item = {}; }

 protected:
  /// The item under the press, or none (the last one is kept when the press hit no item).
  void TakeItemUnder(clay::PointerEventData& e);
  ScrollPanel* _scrollPanel = nullptr;
  clay::Ref<ScrollPanelItem> _item;
  glm::vec2 _pressPos{0};
};

class ScrollPanelItemSelectorClick : public ScrollPanelItemSelectorBase, public clay::IPointerUpHandler {
 public:
  void Awake() override;
  void OnPointerDown(clay::PointerEventData& e) override { TakeItemUnder(e); }
  void OnPointerUp(clay::PointerEventData& e) override;

 private:
  float _tolerance = 5;
};

class ScrollPanelItemSelectorDrag : public ScrollPanelItemSelectorBase,
                                    public clay::IBeginDragHandler,
                                    public clay::IEndDragHandler {
 public:
  void OnPointerDown(clay::PointerEventData& e) override { TakeItemUnder(e); }
  void OnBeginDrag(clay::PointerEventData& e) override;
  void OnEndDrag(clay::PointerEventData&) override { _item = {}; }
};

BOOST_DESCRIBE_STRUCT(ScrollPanelItemSelectorBase, (clay::Component), ())
BOOST_DESCRIBE_STRUCT(ScrollPanelItemSelectorClick, (ScrollPanelItemSelectorBase), ())
BOOST_DESCRIBE_STRUCT(ScrollPanelItemSelectorDrag, (ScrollPanelItemSelectorBase), ())

}  // namespace Tovaro::Orn::Lib
