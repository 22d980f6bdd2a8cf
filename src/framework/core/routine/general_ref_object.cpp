/*
 * Creates a named, empty engine object and exempts it from scene unloading.
 */
#include "framework/core/routine/general_ref_object.h"

namespace Tovaro::Orn {

clay::Object* MakeGeneralReferenceObject() {
  auto* o = clay::Object::Create("TimerSystemRefObj");
  clay::Object::DontDestroyOnLoad(o);
  return o;
}

}  // namespace Tovaro::Orn
