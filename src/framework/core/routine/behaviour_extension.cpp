/*
 * Turns plain callbacks into coroutines on the caller's component. The one-shot calls wrap the
 * action in AfterWait with a different wait object each, while the repeating call runs its own
 * loop. InstantiateAndSetParent stands apart: it clones an object and places the clone at once,
 * with no routine.
 */
#include "framework/core/routine/behaviour_extension.h"

#include "engine/scene/transform.h"

namespace Tovaro {
namespace {

clay::Routine Repeat(std::function<void()> action, float time, int count) {
  // One wait made once and reused, as every repetition waits the same.
  const clay::Seconds wait(time);
  // Only a positive count is decremented, so 2 goes 2, 1, 0 and runs the action twice, while -1
  // never reaches 0.
  while (count != 0) {
    // Awaits a fresh copy, because `wait` is const and has to serve the next round unchanged.
    co_await clay::Seconds(wait);
    action();
    if (count > 0) --count;
  }
}

}  // namespace

clay::RoutineHandle InvokeWaitForSeconds(clay::Component& component, std::function<void()> action,
                                         float time) {
  if (!action) return {};
  return component.StartCoroutine(behaviour_detail::AfterWait(std::move(action), clay::Seconds(time)));
}

clay::RoutineHandle InvokeRepeatingWaitForSeconds(clay::Component& component, std::function<void()> action,
                                                  float time, int count) {
  if (!action) return {};
  return component.StartCoroutine(Repeat(std::move(action), time, count));
}

void InvokeWaitForEndOfFrame(clay::Component& component, std::function<void()> action) {
  InvokeWaitForYieldInstruction(component, std::move(action), clay::EndOfFrame{});
}

void InvokeWaitForFixedUpdate(clay::Component& component, std::function<void()> action) {
  InvokeWaitForYieldInstruction(component, std::move(action), clay::FixedStep{});
}

clay::Object* InstantiateAndSetParent(clay::Component&, const clay::Object& original, clay::Object* parent,
                                      glm::vec3 localPosition, bool resetRotationAndScale,
                                      bool setSameLayer) {
  clay::Object* made = clay::Object::Instantiate(original, parent, false);
  if (!made || !parent) return made;
  auto& t = made->GetTransform();
  t.SetLocalPosition(localPosition);
  if (resetRotationAndScale) {
    // glm::quat takes w first, so this is the identity rotation.
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale(glm::vec3(1));
  }
  if (setSameLayer) made->SetLayer(parent->Layer());
  return made;
}

}  // namespace Tovaro
