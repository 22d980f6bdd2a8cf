/*
 * Enters the two gesture enums and the seven gesture components in the module it is given, each
 * under its full "Pantrovia." name. The enums go in ahead of the components, and three of those
 * components (DirectionGesture, CircleGesture and DragDeltaGesture) hold a public field of one of
 * these enum types.
 */
#include "game/foundation/gesture/gesture_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/gesture/drag_tool_base.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia {

void RegisterGestureTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<GestureEvent::DragDirection>(m, "Pantrovia.GestureEvent.DragDirection");
  clay::RegisterEnum<GestureEvent::DragCircleDiraction>(m, "Pantrovia.GestureEvent.DragCircleDiraction");
  clay::RegisterComponent<GestureEvent>(m, "Pantrovia.GestureEvent");
  clay::RegisterComponent<DragObjectGesture>(m, "Pantrovia.DragObjectGesture");
  clay::RegisterComponent<DragToolBase>(m, "Pantrovia.DragToolBase");
  clay::RegisterComponent<DirectionGesture>(m, "Pantrovia.DirectionGesture");
  clay::RegisterComponent<CircleGesture>(m, "Pantrovia.CircleGesture");
  clay::RegisterComponent<DragAllDirectionGesture>(m, "Pantrovia.DragAllDirectionGesture");
  clay::RegisterComponent<DragDeltaGesture>(m, "Pantrovia.DragDeltaGesture");
}

}  // namespace Pantrovia
