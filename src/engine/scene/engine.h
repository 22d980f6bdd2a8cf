#pragma once
// The frame loop. There is no central game loop: each frame steps the components' callbacks and the
// engine's systems (input, physics, routines, tweens, animation, drawing) in a fixed order. Every callback
// runs through Guard, so an exception stops that callback only.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/signal.h"

namespace clay {

class Component;
class Object;

/// Where a system's work runs within a frame.
enum class FramePhase {
  Input,       // before everything: touches and pointer events
  AfterFixed,  // after each fixed step's FixedUpdate: physics
  Routines,    // after Update
  Tweens,
  Animation,
  AfterLate,  // after LateUpdate, before destruction
  Render,     // after destruction
  EndOfFrame,
};

class Engine {
 public:
  /// Runs one frame that took `unscaledDelta` real seconds.
  static void Tick(double unscaledDelta);

  /// Adds a system's step to a phase; systems of one phase run in order of adding.
  static ListenerId AddSystem(FramePhase phase, std::function<void()> step);
  static void RemoveSystem(FramePhase phase, ListenerId id);

  // Application events, delivered to every active, enabled component.
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);
  static void SendApplicationQuit();
  static void SendLowMemory();

  /// True while inside Tick.
  static bool InFrame();
  /// Components that get callbacks (awake, enabled, active).
  static size_t LiveBehaviourCount();
  /// Unloads everything and clears the frame loop's lists (between play tests).
  static void Reset();
  /// Raised by Reset after unloading, so systems (routines, tweens) drop their state too.
  static Signal<>& Resetting();
  /// Raised for each object as it stops being active in the hierarchy (deactivated or destroyed):
  /// its routines end there.
  static Signal<Object&>& ObjectDeactivated();

  // Used by Object and Component.
  static void OnEnabled(Component& c);
  static void OnDisabled(Component& c);
  static void QueueDestroy(Object* object, Component* component, float delay);
  static void DestroyNow(Object* object, Component* component);

 private:
  static void RunStarts();
  /// Drops disabled components from the callback list and sorts it by execution order.
  static void CompactBehaviours();
  static void RunDestroys();
  static void DestroyTree(Object& object, bool callbacks);
  static void DestroyOne(Component& component);
  /// Calls `call` on each started behaviour whose type declares one of `callbacks` (FrameCallback bits),
  /// or on every started behaviour for kEveryBehaviour: the application's messages (pause, focus, quit,
  /// low memory) reach a component whatever frame callbacks it declares.
  static constexpr uint8_t kEveryBehaviour = 0;
  template <typename F>
  static void ForEachBehaviour(const char* callback, uint8_t callbacks, F&& call);
};

}  // namespace clay
