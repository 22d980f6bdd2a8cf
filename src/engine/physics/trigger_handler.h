#pragma once
// What a component implements to hear about triggers. Every fixed step a trigger overlaps another
// collider, both objects' handlers hear of it (and the objects of their rigid bodies, when those are
// other objects): enter the first step, stay each step after, exit the first step they no longer overlap.
// This holds however the objects moved: by a body, by a transform or by an agent, and for a collider
// enabled where it already overlaps. A collider disabled or destroyed while inside sends no exit.
namespace clay {

class Collider;

class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace clay
