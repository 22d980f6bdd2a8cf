/*
 * Registers the flow steps with the engine's frame phases and clears pending flow work when the
 * engine resets.
 */
#include "engine/flow/flow_loop.h"

#include "engine/scene/engine.h"

namespace clay::flow_detail {

void InstallFlow() {
  // Schedule calls this for every invoke; without the flag each call would add the systems again
  // and step everything repeatedly.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddSystem(FramePhase::Routines, [] {
    StepInvokes();
    StepRoutines();
  });
  Engine::AddSystem(FramePhase::AfterFixed, [] { StepFixedRoutines(); });
  Engine::AddSystem(FramePhase::Tweens, [] { StepTweens(); });
  Engine::AddSystem(FramePhase::EndOfFrame, [] { StepEndOfFrameRoutines(); });
  Engine::ObjectDeactivated().Add([](Object& object) { OnObjectDeactivated(object); });
  Engine::Resetting().Add([] {
    ResetInvokes();
    ResetRoutines();
    ResetTweens();
  });
}

}  // namespace clay::flow_detail
