/*
 * Maps each event kind to one of PointerListener's listener lists, and uses that mapping to answer
 * which kinds the component takes at the moment. The answer is worked out from the lists on every
 * query, so adding or removing a listener changes it at once. The input types are registered here
 * too, under the module "clay".
 */
#include "engine/input/pointer_listener.h"

#include "engine/input/input.h"
#include "engine/scene/component_registry.h"

namespace clay {

PointerListener::Listeners& PointerListener::For(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Down:
      return onDown;
    case PointerEventKind::Up:
      return onUp;
    case PointerEventKind::Click:
      return onClick;
    case PointerEventKind::Enter:
      return onEnter;
    case PointerEventKind::Exit:
      return onExit;
    case PointerEventKind::BeginDrag:
      return onBeginDrag;
    case PointerEventKind::Drag:
      return onDrag;
    case PointerEventKind::EndDrag:
      return onEndDrag;
  }
  // Reached only with a value that is no enumerator, such as one made by a cast; it keeps every
  // path returning a list.
  return onClick;
}

bool PointerListener::TakesPointerEvent(PointerEventKind kind) const {
  // The begin and end of a drag follow the drag itself, so that a listener on onDrag alone still drags.
  switch (kind) {
    case PointerEventKind::BeginDrag:
    case PointerEventKind::EndDrag:
      // With a listener on onDrag alone, BeginDrag and EndDrag are taken although their own lists
      // are empty. With one on onBeginDrag alone, BeginDrag is taken but Drag and EndDrag are not.
      return !onDrag.Empty() || !For(kind).Empty();
    default:
      return !For(kind).Empty();
  }
}

void RegisterInputTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterEnum<TouchPhase>(m, "Clay.TouchPhase");
  RegisterInterface<IPointerDownHandler>(m, "Clay.IPointerDownHandler");
  RegisterInterface<IPointerUpHandler>(m, "Clay.IPointerUpHandler");
  RegisterInterface<IPointerClickHandler>(m, "Clay.IPointerClickHandler");
  RegisterInterface<IPointerEnterHandler>(m, "Clay.IPointerEnterHandler");
  RegisterInterface<IPointerExitHandler>(m, "Clay.IPointerExitHandler");
  RegisterInterface<IBeginDragHandler>(m, "Clay.IBeginDragHandler");
  RegisterInterface<IDragHandler>(m, "Clay.IDragHandler");
  RegisterInterface<IEndDragHandler>(m, "Clay.IEndDragHandler");
  RegisterComponent<PointerListener>(m, "Clay.PointerListener")
      .Interface<IPointerDownHandler>()
      .Interface<IPointerUpHandler>()
      .Interface<IPointerClickHandler>()
      .Interface<IPointerEnterHandler>()
      .Interface<IPointerExitHandler>()
      .Interface<IBeginDragHandler>()
      .Interface<IDragHandler>()
      .Interface<IEndDragHandler>();
}

}  // namespace clay
