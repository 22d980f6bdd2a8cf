#pragma once
// Deferred calls on a component: run an action after some scaled seconds, repeatedly, at the end of the
// frame, after the next fixed step, or when any wait is over. Each runs as a routine of the component and
// ends with it.
//
//   InvokeWaitForSeconds(*this, [this] { Close(); }, 0.5f);
//   InvokeWaitForYieldInstruction<clay::AsyncOperation>(*this, [](auto op) { ... }, load);
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Tovaro {

namespace behaviour_detail {
template <typename Wait>
clay::Routine AfterWait(std::function<void()> action, Wait wait) {
  co_await std::move(wait);
  if (action) action();
}
}  // namespace behaviour_detail

/// Runs `action` once after `time` scaled seconds. An empty handle, and nothing started, when `action`
/// is empty.
clay::RoutineHandle InvokeWaitForSeconds(clay::Component& component, std::function<void()> action,
                                         float time);
/// Runs `action` `count` times, each after a wait of `time` scaled seconds; a negative count repeats until
/// the component's routines stop, 0 never runs it. An empty handle when `action` is empty.
clay::RoutineHandle InvokeRepeatingWaitForSeconds(clay::Component& component, std::function<void()> action,
                                                  float time, int count);
/// Runs `action` (when there is one) at the end of this frame.
void InvokeWaitForEndOfFrame(clay::Component& component, std::function<void()> action);
/// Runs `action` (when there is one) after the next fixed step.
void InvokeWaitForFixedUpdate(clay::Component& component, std::function<void()> action);

/// Runs `action` (when there is one) once `wait` is over: any wait a routine can await (clay::Seconds,
/// clay::Until, an operation, a routine).
template <typename Wait>
void InvokeWaitForYieldInstruction(clay::Component& component, std::function<void()> action, Wait wait) {
  component.StartCoroutine(behaviour_detail::AfterWait(std::move(action), std::move(wait)));
}

/// Waits for the operation, then hands it to `action` as a T, or null when it is not one.
template <typename T>
void InvokeWaitForYieldInstruction(clay::Component& component, std::function<void(std::shared_ptr<T>)> action,
                                   std::shared_ptr<clay::AsyncOperation> wait) {
  std::function<void()> call;
  if (action) call = [action = std::move(action), wait] { action(std::dynamic_pointer_cast<T>(wait)); };
  InvokeWaitForYieldInstruction(component, std::move(call), std::move(wait));
}

/// Instantiates `original` under `parent` keeping its local values; then, when both exist, places it at
/// `localPosition`, optionally with identity rotation and unit scale, and optionally on the parent's layer.
clay::Object* InstantiateAndSetParent(clay::Component& component, const clay::Object& original,
                                      clay::Object* parent, glm::vec3 localPosition,
                                      bool resetRotationAndScale, bool setSameLayer);

}  // namespace Tovaro
