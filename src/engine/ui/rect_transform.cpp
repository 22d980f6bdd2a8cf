#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"

namespace clay {

namespace {
// Bumped by every change to any rectangle; a cached rectangle from an older epoch is recomputed.
uint64_t gRectEpoch = 1;
}  // namespace

void RectTransform::InvalidateAll() { ++gRectEpoch; }

RectTransform* RectOf(const Object& object) {
  Transform& t = object.GetTransform();
  return t.IsRect() ? static_cast<RectTransform*>(&t) : nullptr;
}

Rect RectTransform::ParentRect() const {
  Object* parent = GetObject().Parent();
  if (parent == nullptr) return {};
  RectTransform* p = RectOf(*parent);
  return p ? p->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
  Object* parent = GetObject().Parent();
  const RectTransform* parentRect = parent ? RectOf(*parent) : nullptr;
  // Rectangles are read far more often than changed (every graphic, every touch, every frame).
  if (_cacheEpoch == gRectEpoch && _cacheParent == parentRect) return _cachedRect;
  glm::vec2 size =
      (anchorMax - anchorMin) * (parentRect ? parentRect->GetRect().Size() : glm::vec2(0)) + sizeDelta;
  _cachedRect = Rect::MinMax(-pivot * size, (1.f - pivot) * size);
  _cacheEpoch = gRectEpoch;
  _cacheParent = parentRect;
  return _cachedRect;
}

glm::vec2 RectTransform::AnchorReference() const {
  Rect parent = ParentRect();
  glm::vec2 lo = parent.PointAt(anchorMin), hi = parent.PointAt(anchorMax);
  return lo + (hi - lo) * pivot;
}

void RectTransform::Adopt() const {
  glm::vec2 now(LocalPosition());
  if (_synced && now != _syncedXY) {
    auto* self = const_cast<RectTransform*>(this);
    if (GetObject().Parent() == _syncedParent)
      // A move within the parent as it stood at the last sync: a parent that has changed its size since
      // (a new screen shape) does not shift it a second time.
      self->anchoredPosition += now - _syncedXY;
    else
      self->anchoredPosition = now - AnchorReference();
    _syncedXY = now;
  }
}

glm::vec2 RectTransform::AnchoredPosition() const {
  Adopt();
  return anchoredPosition;
}

void RectTransform::BeforeReparent() {
  // A rectangle switched off since it was made has never been laid out: it takes its place under the
  // parent it leaves first, so the pose it is given under the new one reads back as its anchored
  // position when it comes on (else a star put into its slot while hidden snaps to its old offset).
  Object* parent = GetObject().Parent();
  if (!_synced && parent && RectOf(*parent)) Sync();
}

void RectTransform::Sync() {
  Adopt();
  glm::vec2 want = AnchorReference() + anchoredPosition;
  glm::vec3 local = LocalPosition();
  if (glm::vec2(local) != want) SetLocalPosition({want, local.z});
  _syncedXY = want;
  _syncedParent = GetObject().Parent();
  _synced = true;
}

void RectTransform::SyncTree() {
  Sync();
  _lastRect = GetRect();
  _rectKnown = true;
  // Most of an interface waits switched off (panels, pop-ups, a menu's other pages): the canvas's sync of
  // every frame passes them by, and each rectangle syncs itself as it comes on, before anything on it.
  Object& o = GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    Object& child = o.Child(i);
    if (!child.ActiveSelf()) continue;
    if (RectTransform* rect = RectOf(child)) rect->SyncTree();
  }
}

void RectTransform::OnEnable() {
  // A rectangle of an interface catches up with the syncs it missed while off, before anything on it
  // wakes; one outside any (a plain transform just turned rectangle) keeps its pose, as it did before.
  Object* parent = GetObject().Parent();
  if (!_synced && !(parent && RectOf(*parent))) return;
  Sync();
  _lastRect = GetRect();
  _rectKnown = true;
}

void RectTransform::Changed() {
  ++gRectEpoch;
  Sync();
  // The children follow this rectangle: when it moved within the object or grew, bring them along.
  Rect rect = GetRect();
  if (_rectKnown && rect == _lastRect) return;
  _lastRect = rect;
  _rectKnown = true;
  Object& o = GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (RectTransform* child = RectOf(o.Child(i))) child->Changed();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  if (anchorMin == v) return;
  Adopt();
  anchorMin = v;
  Changed();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  if (anchorMax == v) return;
  Adopt();
  anchorMax = v;
  Changed();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (anchorMin == min && anchorMax == max) return;
  Adopt();
  anchorMin = min;
  anchorMax = max;
  Changed();
}
void RectTransform::SetPivot(glm::vec2 v) {
  if (pivot == v) return;
  Adopt();
  pivot = v;
  Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  if (sizeDelta == v) return;
  Adopt();
  sizeDelta = v;
  Changed();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  Adopt();
  anchoredPosition = v;
  Sync();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.f - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
  Adopt();
  ++gRectEpoch;
  glm::vec2 offset = v - OffsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (1.f - pivot);
  Changed();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  Adopt();
  ++gRectEpoch;
  glm::vec2 offset = v - OffsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 d = sizeDelta;
  d[axis] = size - ParentRect().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
  SetSizeDelta(d);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  const_cast<RectTransform*>(this)->Sync();
  Rect r = GetRect();
  const glm::mat4& m = LocalToWorld();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

bool RectTransform::ContainsWorldPoint(glm::vec3 world) const {
  return GetRect().Contains(glm::vec2(InverseTransformPoint(world)));
}

}  // namespace clay
