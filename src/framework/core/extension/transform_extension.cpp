/*
 * Edits one component of a transform's position, angles or scale, and counts, compares, reorders
 * or removes the children below it. Four private templates hold the read, replace and write step
 * for world position, local position, local angles and local scale; the axis setters only pick a
 * template and an axis number. The hierarchy operations go from the transform to its object and
 * walk the children by index. The MVTools setters forward to the Tovaro ones, so a change to a
 * template reaches both sets, while SetPoint and Reset write to the transform directly.
 */
#include "framework/core/extension/transform_extension.h"

#include "engine/base/random.h"

namespace Tovaro {
namespace {

// Axis indexes the glm vector: 0 is x, 1 is y, 2 is z. World and local position have separate
// templates because the read and the write must use the same space: under a parent at x 10 with no
// rotation or scaling, local x 2 is world x 12.
template <int Axis>
void SetWorld(clay::Transform& t, float v) {
  glm::vec3 p = t.Position();
  p[Axis] = v;
  t.SetPosition(p);
}
template <int Axis>
void SetLocal(clay::Transform& t, float v) {
  glm::vec3 p = t.LocalPosition();
  p[Axis] = v;
  t.SetLocalPosition(p);
}
template <int Axis>
void SetAngle(clay::Transform& t, float v) {
  glm::vec3 e = t.LocalEulerAngles();
  e[Axis] = v;
  t.SetLocalEulerAngles(e);
}
template <int Axis>
void SetScale(clay::Transform& t, float v) {
  glm::vec3 s = t.LocalScale();
  s[Axis] = v;
  t.SetLocalScale(s);
}

}  // namespace

void TransformExtension::SetX(clay::Transform& t, float x) { SetWorld<0>(t, x); }
void TransformExtension::SetY(clay::Transform& t, float y) { SetWorld<1>(t, y); }
void TransformExtension::SetZ(clay::Transform& t, float z) { SetWorld<2>(t, z); }
void TransformExtension::SetXY(clay::Transform& t, glm::vec3 p) { t.SetPosition({p.x, p.y, t.Position().z}); }
void TransformExtension::SetXZ(clay::Transform& t, glm::vec3 p) { t.SetPosition({p.x, t.Position().y, p.z}); }
void TransformExtension::SetLocalX(clay::Transform& t, float x) { SetLocal<0>(t, x); }
void TransformExtension::SetLocalY(clay::Transform& t, float y) { SetLocal<1>(t, y); }
void TransformExtension::SetLocalZ(clay::Transform& t, float z) { SetLocal<2>(t, z); }
void TransformExtension::SetLocalAngleX(clay::Transform& t, float d) { SetAngle<0>(t, d); }
void TransformExtension::SetLocalAngleY(clay::Transform& t, float d) { SetAngle<1>(t, d); }
void TransformExtension::SetLocalAngleZ(clay::Transform& t, float d) { SetAngle<2>(t, d); }
void TransformExtension::SetLocalScaleX(clay::Transform& t, float x) { SetScale<0>(t, x); }
void TransformExtension::SetLocalScaleY(clay::Transform& t, float y) { SetScale<1>(t, y); }
void TransformExtension::SetLocalScaleZ(clay::Transform& t, float z) { SetScale<2>(t, z); }

int TransformExtension::GetActiveChildCount(const clay::Transform& t) {
  auto& o = t.GetObject();
  int n = 0;
  for (size_t i = 0; i < o.ChildCount(); ++i) n += o.Child(i).ActiveSelf();
  return n;
}

std::string TransformExtension::GetPath(const clay::Transform& t) { return t.GetObject().Path(); }

int TransformExtension::IndexInParent(const clay::Transform& t) {
  auto& o = t.GetObject();
  return o.Parent() ? o.SiblingIndex() : -1;
}

void TransformExtension::SetActiveInChildren(clay::Transform& t, bool value) {
  auto& o = t.GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) o.Child(i).SetActive(value);
}

bool TransformExtension::EqualsInHierarchy(const clay::Transform& t, const clay::Transform& other) {
  auto& a = t.GetObject();
  auto& b = other.GetObject();
  if (a.ChildCount() != b.ChildCount()) return false;
  // Children are paired by index, so the same names in another order make the hierarchies unequal.
  for (size_t i = 0; i < a.ChildCount(); ++i) {
    if (a.Child(i).Name() != b.Child(i).Name()) return false;
    if (!EqualsInHierarchy(a.Child(i).GetTransform(), b.Child(i).GetTransform())) return false;
  }
  return true;
}

void TransformExtension::DestroyChildren(clay::Transform& t) {
  auto& o = t.GetObject();
  // Destruction waits for the end of the frame, so the count and the indices hold still during
  // this loop. If children left the list at once, stepping i forward would skip every second one.
  for (size_t i = 0; i < o.ChildCount(); ++i) clay::Object::Destroy(&o.Child(i));
}

void TransformExtension::SetChildrenLayer(clay::Transform& t, int layer) {
  auto& o = t.GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    o.Child(i).SetLayer(layer);
    SetChildrenLayer(o.Child(i).GetTransform(), layer);
  }
}

void TransformExtension::Shuffle(clay::Transform& itemContainer) {
  auto& o = itemContainer.GetObject();
  int n = int(o.ChildCount());
  while (n > 1) {
    // Drawing before n is lowered keeps the last open child among the candidates, so it may stay
    // where it is.
    int j = clay::Random::Range(0, n);
    --n;
    // Both references are taken before either move, because a move changes which child an index
    // names. With A B C D, j 1 and n 3, the order becomes A C D B and then A D C B.
    clay::Object& a = o.Child(size_t(j));
    clay::Object& b = o.Child(size_t(n));
    // Moving a to n shifts b down by one, and moving b to j shifts the rest back: a swap.
    a.SetSiblingIndex(n);
    b.SetSiblingIndex(j);
  }
}

}  // namespace Tovaro

namespace MVTools::Extension {

void TransformExtension::SetWorldPosX(clay::Transform& t, float x) { Tovaro::TransformExtension::SetX(t, x); }
void TransformExtension::SetWorldPosY(clay::Transform& t, float y) { Tovaro::TransformExtension::SetY(t, y); }
void TransformExtension::SetWorldPosZ(clay::Transform& t, float z) { Tovaro::TransformExtension::SetZ(t, z); }
void TransformExtension::SetSelfPosX(clay::Transform& t, float x) {
  Tovaro::TransformExtension::SetLocalX(t, x);
}
void TransformExtension::SetSelfPosY(clay::Transform& t, float y) {
  Tovaro::TransformExtension::SetLocalY(t, y);
}
void TransformExtension::SetSelfPosZ(clay::Transform& t, float z) {
  Tovaro::TransformExtension::SetLocalZ(t, z);
}
void TransformExtension::SetSelfRotZ(clay::Transform& t, float d) {
  Tovaro::TransformExtension::SetLocalAngleZ(t, d);
}
void TransformExtension::SetSizeX(clay::Transform& t, float x) {
  Tovaro::TransformExtension::SetLocalScaleX(t, x);
}

void TransformExtension::SetPoint(clay::Transform& t, const clay::Transform& point) {
  // The local scale is copied as it is, so under differently scaled parents the two can still
  // differ in world size.
  t.SetLocalScale(point.LocalScale());
  t.SetRotation(point.Rotation());
  t.SetPosition(point.Position());
}

void TransformExtension::Reset(clay::Transform& t) {
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
}

}  // namespace MVTools::Extension
