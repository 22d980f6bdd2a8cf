#pragma once
// Small operations on transforms and their hierarchy. Each setter reads the vector once, replaces one
// component and writes it back; the other components stay exactly as they were.
//
//   TransformExtension::SetLocalY(t, 0.45f);
//   TransformExtension::GetPath(t);  // "Kitchen/Pot/Lid"
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Tovaro {

namespace extension_detail {
/// Components that are a T (by C++ type) on `object` and, unless skipped as inactive, its descendants:
/// the object first, then depth first. Nothing when the object itself is inactive and inactive ones are
/// skipped.
template <typename T>
void CollectInChildren(const clay::Object& object, bool includeInactive, bool isRoot, std::vector<T*>& out) {
  if (!includeInactive && (isRoot ? !object.ActiveInHierarchy() : !object.ActiveSelf())) return;
  for (auto* c : object.GetComponents<T>()) out.push_back(c);
  for (size_t i = 0; i < object.ChildCount(); ++i)
    CollectInChildren(object.Child(i), includeInactive, false, out);
}
}  // namespace extension_detail

struct TransformExtension {
  // World position.
  static void SetX(clay::Transform& t, float x);
  static void SetY(clay::Transform& t, float y);
  static void SetZ(clay::Transform& t, float z);
  /// World position (position.x, position.y, current z).
  static void SetXY(clay::Transform& t, glm::vec3 position);
  /// World position (position.x, current y, position.z).
  static void SetXZ(clay::Transform& t, glm::vec3 position);

  static void SetLocalX(clay::Transform& t, float x);
  static void SetLocalY(clay::Transform& t, float y);
  static void SetLocalZ(clay::Transform& t, float z);
  static void SetLocalAngleX(clay::Transform& t, float degrees);
  static void SetLocalAngleY(clay::Transform& t, float degrees);
  static void SetLocalAngleZ(clay::Transform& t, float degrees);
  static void SetLocalScaleX(clay::Transform& t, float x);
  static void SetLocalScaleY(clay::Transform& t, float y);
  static void SetLocalScaleZ(clay::Transform& t, float z);

  /// Direct children whose own active flag is set (the parent's state is not considered).
  static int GetActiveChildCount(const clay::Transform& t);
  /// Names from the root down to this transform, joined by "/".
  static std::string GetPath(const clay::Transform& t);
  /// Position among the parent's children; -1 for a root.
  static int IndexInParent(const clay::Transform& t);
  /// Sets the active flag of every direct child (not of the transform's own object).
  static void SetActiveInChildren(clay::Transform& t, bool value);
  /// Same number of children and, child by child, equal names and equal hierarchies below; the two
  /// roots' own names are not compared.
  static bool EqualsInHierarchy(const clay::Transform& t, const clay::Transform& other);
  /// Destroys every direct child at the end of the frame.
  static void DestroyChildren(clay::Transform& t);
  /// Puts every descendant (not the object itself) on `layer`, each child before its own children.
  static void SetChildrenLayer(clay::Transform& t, int layer);
  /// Permutes the direct children's sibling order with the engine's random source.
  static void Shuffle(clay::Transform& itemContainer);

  /// The first T of each direct child that has one, in child order; with `includeInactive` false only
  /// children whose own active flag is set. Empty when none.
  template <typename T>
  static std::vector<T*> GetComponentsInFirstHierarchyChildren(const clay::Transform& t,
                                                               bool includeInactive = true) {
    std::vector<T*> out;
    auto& o = t.GetObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      auto& child = o.Child(i);
      if (!includeInactive && !child.ActiveSelf()) continue;
      if (auto* c = child.GetComponent<T>()) out.push_back(c);
    }
    return out;
  }
  /// Among the active T on the object and its descendants, the first on an object named exactly `name`.
  template <typename T>
  static T* GetComponentInChildrenWithName(const clay::Transform& t, std::string_view name) {
    std::vector<T*> all;
    extension_detail::CollectInChildren(t.GetObject(), false, true, all);
    for (auto* c : all)
      if (c->GetObject().Name() == name) return c;
    return nullptr;
  }
};

}  // namespace Tovaro

namespace MVTools::Extension {

/// The game's transform helpers.
struct TransformExtension {
  static void SetWorldPosX(clay::Transform& t, float x);
  static void SetWorldPosY(clay::Transform& t, float y);
  static void SetWorldPosZ(clay::Transform& t, float z);
  static void SetSelfPosX(clay::Transform& t, float x);
  static void SetSelfPosY(clay::Transform& t, float y);
  static void SetSelfPosZ(clay::Transform& t, float z);
  /// Replaces z of the local Euler angles (degrees).
  static void SetSelfRotZ(clay::Transform& t, float degrees);
  /// Replaces x of the local scale.
  static void SetSizeX(clay::Transform& t, float x);
  /// Copies from `point`: local scale, then world rotation, then world position.
  static void SetPoint(clay::Transform& t, const clay::Transform& point);
  /// Local position 0, local angles 0, local scale 1, in that order.
  static void Reset(clay::Transform& t);
};

}  // namespace MVTools::Extension
