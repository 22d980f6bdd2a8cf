#pragma once
// The general reference object of the timer system and the routine runner: work started without an
// owner is bound to it. Each change of the active scene makes a new one; earlier ones stay, so work
// bound to them goes on. They survive scene loads.
#include "engine/scene/object.h"

namespace Tovaro::Orn {

/// An empty object named "TimerSystemRefObj", kept across scene loads.
clay::Object* MakeGeneralReferenceObject();

}  // namespace Tovaro::Orn
