/*
 * Plays one turn of a cleaning job. It answers the choice panel first, then waits in short steps
 * until the current step has a tool ready and spots left, and finally rubs those spots with that
 * tool.
 */
#include "clean_player.h"

#include "engine/scene/object.h"
#include "game/clean/clean_canvas_control.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_steps.h"
#include "game/clean/clean_tool.h"
#include "hands/clean_hands.h"

namespace Pantrovia::Drive {

using namespace Pantrovia::Clean;

void WorkCleaning(PlayerContext& c, CleanManager& clean) {
  if (auto self = c.TargetEnding("Choose/Self")) {
    c.Tap(self->Center(), 30);
    return;
  }
  CleanStepControlBase* step = clean.CurrentStep();
  CleanTool* tool = step ? step->StepCleanTool.Get() : nullptr;
  // A missing step also gives a null tool, and `!tool` is tested first, so `step` is not null by
  // the time IsReported() is called.
  if (!tool || !tool->GetObject().ActiveInHierarchy() || !tool->Gesture().Enabled() || step->IsReported()) {
    c.Step(5);
    return;
  }
  // A plate step can have its tool ready before its plate, so it waits for both.
  if (auto* plates = dynamic_cast<CleanPlateStepControl*>(step); plates && !plates->IsPlateReady()) {
    c.Step(5);
    return;
  }
  std::vector<glm::vec3> spots = CleanSpots(*step);
  if (spots.empty()) {
    c.Step(10);
    return;
  }
  // Small circles over puddles and trash, wide ones over stained panels.
  bool wide = dynamic_cast<CleanCanvasStepBase*>(step) && static_cast<CleanCanvasStepBase*>(step)->Canvas();
  // The first match decides: a plate step gets 26 even if it is also a canvas step.
  float radius = dynamic_cast<CleanPlateStepControl*>(step)   ? 26.f
                 : dynamic_cast<CleanWaterStepControl*>(step) ? 30.f
                 : wide                                       ? 70.f
                                                              : 14.f;
  RubWithTool(c.KitchenHands(), *tool, spots, 2, radius);
  c.Step(30);
}

}  // namespace Pantrovia::Drive
