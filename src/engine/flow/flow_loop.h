#pragma once
// How routines, delayed calls and tweens join the frame loop. Internal to engine/flow.
namespace clay {
class Object;
}

namespace clay::flow_detail {

/// Adds the flow systems to the frame loop once: after Update the named calls, then the routines; the
/// tweens in their own phase; fixed-step and end-of-frame waits in theirs. Engine::Reset clears them all.
void InstallFlow();

void StepInvokes();
void StepRoutines();
void StepFixedRoutines();
void StepEndOfFrameRoutines();
void StepTweens();

void OnObjectDeactivated(Object& object);

void ResetInvokes();
void ResetRoutines();
void ResetTweens();

}  // namespace clay::flow_detail
