/*
 * Counts seconds without a touch and, once the wait is over, either wiggles the choice's buttons
 * or moves the hand's point between the tool and the dirt. Update picks the mode each frame from
 * the manager's panel and current step. Both modes share one idle counter, which a touch sets back
 * to zero.
 */
#include "game/clean/clean_idle_hint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/clean/clean_manager.h"
#include "game/clean/clean_spots.h"
#include "game/clean/clean_step_control_base.h"
#include "game/clean/clean_tool.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Clean {

bool CleanIdleHint::Showing() const { return Hand && Hand->GetObject().ActiveSelf(); }

void CleanIdleHint::Hide() {
  if (Showing()) Hand->GetObject().SetActive(false);
  _phase = 0;
}

void CleanIdleHint::UpdateChoice(CleanManager& manager) {
  if (clay::Input::TouchCount() > 0) {
    _idle = 0;
    // After a touch the wiggles begin again with the first button shown.
    _choiceTurn = 0;
    return;
  }
  float before = _idle;
  _idle += clay::Clock::DeltaTime();
  if (_idle < kWaitSeconds) return;
  // One wiggle each time the wait passes kWaitSeconds and every kChoiceEverySeconds after it.
  int due = int((_idle - kWaitSeconds) / kChoiceEverySeconds);
  // The -1 marks a wait not yet over, so crossing 4 s gives turn 0 and a wiggle. Going from 5.99
  // to 6.01 s gives 0 before and 1 now, the next wiggle; 6.01 to 6.03 gives 1 twice and nothing.
  int given = before < kWaitSeconds ? -1 : int((before - kWaitSeconds) / kChoiceEverySeconds);
  if (due == given) return;
  std::vector<CommonUIButtonBase*> shown;
  for (auto& button : {manager.CleanBySelfBtn, manager.CleanByCleanerFreeBtn})
    if (button && button->GetObject().ActiveInHierarchy()) shown.push_back(button.Get());
  if (shown.empty()) return;
  CommonUIButtonBase* button = shown[size_t(_choiceTurn++) % shown.size()];
  button->GetObject().GetOrAddComponent<ShakeHint>()->ShakeOneTime();
}

void CleanIdleHint::Update() {
  auto* manager = GetObject().GetComponent<CleanManager>();
  if (manager && manager->ChooseCleanWayPanel && manager->ChooseCleanWayPanel->ActiveInHierarchy()) {
    Hide();
    // Forgetting the step makes the first task after the choice count as new, so seconds spent on
    // the choice do not carry over.
    _step = nullptr;
    UpdateChoice(*manager);
    return;
  }
  CleanStepControlBase* step = manager ? manager->CurrentStep() : nullptr;
  CleanTool* tool = step ? step->StepCleanTool.Get() : nullptr;
  // A step implies a manager, so the manager can be read here without a check of its own.
  bool waiting = step && tool && tool->GetObject().ActiveInHierarchy() && !step->IsReported() &&
                 !manager->IsStopClean && !manager->IsGuideCleanCout;
  // A new task, a finger on the screen or nothing to clean starts the wait again.
  if (!waiting || clay::Ref<CleanStepControlBase>(step) != _step || clay::Input::TouchCount() > 0) {
    _step = step;
    _idle = 0;
    Hide();
    return;
  }
  float dt = clay::Clock::DeltaTime();
  _idle += dt;
  if (_idle < kWaitSeconds || !Hand || !Point) return;

  glm::vec3 from = tool->GetTransform().Position();
  auto spots = DirtSpots(*step);
  // Only the hand and its phase are reset; the wait stays over, so the hand returns as soon as
  // there is dirt.
  if (spots.empty()) return Hide();
  glm::vec3 to = spots.front();
  float best = std::numeric_limits<float>::max();
  for (glm::vec3 s : spots)
    if (float d = glm::distance(s, from); d < best) best = d, to = s;

  // A moment on the tool, the glide, a moment on the dirt.
  _phase = std::fmod(_phase + dt, kGlideSeconds);
  // Of the 2.4 s, the point rests on the tool until 0.48 s, arrives at 1.8 s and rests on the dirt
  // for the remainder.
  float t = std::clamp((_phase / kGlideSeconds - .2f) / .55f, 0.f, 1.f);
  // Smoothstep: the glide starts and ends slowly, and 0 and 1 stay where they are.
  t = t * t * (3 - 2 * t);
  Point->SetPosition(glm::mix(from, to, t));
  Hand->Target = Point;
  if (!Showing()) Hand->GetObject().SetActive(true);
}

}  // namespace Pantrovia::Clean
