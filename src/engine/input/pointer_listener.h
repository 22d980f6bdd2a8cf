#pragma once
// Pointer events as listener lists, for code that reacts to another object's touches without a
// component of its own:
//
//   auto& l = *lid->GetOrAddComponent<PointerListener>();
//   ListenerId id = l.onClick.Add([this](PointerEventData&) { OpenLid(); });
//   l.onClick.Remove(id);
//
// A list may hold one function twice and may change while it is being called. The listener takes only
// the kinds of event that have listeners, so an empty list never blocks a parent's handler. Listeners
// belong to the object they were added on: a clone starts with none.
#include <array>

#include "engine/base/signal.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace clay {

class PointerListener : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IPointerHandlerFilter {
 public:
  using Listeners = Signal<PointerEventData&>;
  Listeners onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

  Listeners& For(PointerEventKind kind);
  const Listeners& For(PointerEventKind kind) const { return const_cast<PointerListener*>(this)->For(kind); }

  void OnPointerDown(PointerEventData& e) override { onDown.Emit(e); }
  void OnPointerUp(PointerEventData& e) override { onUp.Emit(e); }
  void OnPointerClick(PointerEventData& e) override { onClick.Emit(e); }
  void OnPointerEnter(PointerEventData& e) override { onEnter.Emit(e); }
  void OnPointerExit(PointerEventData& e) override { onExit.Emit(e); }
  void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Emit(e); }
  void OnDrag(PointerEventData& e) override { onDrag.Emit(e); }
  void OnEndDrag(PointerEventData& e) override { onEndDrag.Emit(e); }
  bool TakesPointerEvent(PointerEventKind kind) const override;
};

BOOST_DESCRIBE_STRUCT(PointerListener, (Component), ())

/// Registers the input folder's component types and interfaces (module "clay").
void RegisterInputTypes();

}  // namespace clay
