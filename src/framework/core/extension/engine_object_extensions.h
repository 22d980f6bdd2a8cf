#pragma once
// Destroying and copying engine objects. The receiver of each call only selects the helper.
#include <string>

#include "engine/scene/object.h"

namespace Tovaro {

struct EngineObjectExtensions {
  /// Destroys `target` (an object or a component) at the end of the frame.
  template <typename R>
  static void DoDestroy(const R&, clay::SlotOwner* target) {
    Destroy(target);
  }
  /// The same under its historical name; both belong to the interface.
  template <typename R>
  static void DoDestory(const R& receiver, clay::SlotOwner* target) {
    DoDestroy(receiver, target);
  }
  /// Destroys the object a component sits on, or the object itself.
  static void DestroySceneObject(clay::SlotOwner* object);

  /// A copy of `source` named exactly like it, under `parent` when given: with `worldPositionStays` it
  /// keeps its world placement, else its local values are taken relative to the parent.
  template <typename R>
  static clay::Object* DoInstantiate(const R&, const clay::Object& source, clay::Object* parent = nullptr,
                                     bool worldPositionStays = false) {
    return Instantiate(source, parent, worldPositionStays);
  }
  /// The same for a component: the copy of its object, and the component of the same kind on it.
  template <typename R, typename T>
  requires std::is_base_of_v<clay::Component, T>
  static T* DoInstantiate(const R&, const T& source, clay::Object* parent = nullptr,
                          bool worldPositionStays = false) {
    clay::Object* copy = Instantiate(source.GetObject(), parent, worldPositionStays);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

 private:
  static void Destroy(clay::SlotOwner* target);
  static clay::Object* Instantiate(const clay::Object& source, clay::Object* parent, bool worldPositionStays);
};

}  // namespace Tovaro
