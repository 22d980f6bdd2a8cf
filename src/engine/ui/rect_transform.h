#pragma once
// A UI rectangle: a Transform whose position and size follow its parent's rectangle through anchors.
//
// The anchors (0..1 of the parent's rectangle) give an anchor box; the rectangle is that box grown by
// sizeDelta, and its pivot sits at the box's pivot point moved by anchoredPosition. Equal anchors pin
// a fixed-size rectangle to one point; spread anchors stretch it with the parent. The rectangle lies in
// the object's own x-y plane, with the pivot at the local origin.
//
//   auto* rt = button->AddComponent<RectTransform>();   // replaces the plain transform
//   rt->SetAnchors({1, 1}, {1, 1});                      // upper right corner of the parent
//   rt->SetPivot({1, 1});
//   rt->SetAnchoredPosition({-24, -24});
//   rt->SetSizeDelta({110, 110});
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <array>

#include "engine/scene/transform.h"
#include "engine/ui/rect.h"

namespace clay {

class RectTransform : public Transform {
 public:
  RectTransform() { _isRect = true; }
  glm::vec2 AnchorMin() const { return anchorMin; }
  glm::vec2 AnchorMax() const { return anchorMax; }
  glm::vec2 Pivot() const { return pivot; }
  glm::vec2 SizeDelta() const { return sizeDelta; }
  /// Where the pivot sits relative to the anchor box's pivot point. Moving the transform any other way
  /// (a re-parent that keeps the world pose, SetLocalPosition, a tween) is read back here.
  glm::vec2 AnchoredPosition() const;
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);

  /// The lower left corner's distance from the anchor box's lower left, and the upper right's from its
  /// upper right: the "left, bottom" and "-right, -top" insets of a stretched rectangle.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);

  /// The rectangle in the object's own space (the pivot is the origin).
  Rect GetRect() const;
  glm::vec2 Size() const { return GetRect().Size(); }
  /// Changes sizeDelta so the rectangle is `size` along one axis (0 x, 1 y) under the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  /// Corners in world space: lower left, upper left, upper right, lower right.
  std::array<glm::vec3, 4> WorldCorners() const;
  /// Whether a point in world space, projected along the rectangle's normal, falls inside it.
  bool ContainsWorldPoint(glm::vec3 world) const;

  /// The parent's rectangle in the parent's space, or an empty one at its origin when the parent has
  /// no RectTransform (a canvas's root).
  Rect ParentRect() const;

  /// Moves the local position to where the anchors say, then does the same down the tree for every
  /// child whose parent rectangle changed. Setters call it; the canvas calls it each frame for changes
  /// made behind the setters' backs (re-parenting).
  void Sync();
  /// Sync for the active part of the tree below: what is switched off catches up as it comes on.
  void SyncTree();
  void OnEnable() override;
  /// Forgets every cached rectangle (fields set behind the setters' backs, as a template load does).
  static void InvalidateAll();

 protected:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};
  glm::vec2 pivot{0.5f};

 private:
  glm::vec2 AnchorReference() const;
  /// Takes a position set from outside as the new anchored position.
  void Adopt() const;
  void Changed();
  void BeforeReparent() override;

  mutable glm::vec2 _syncedXY{0};
  mutable const Object* _syncedParent = nullptr;
  mutable bool _synced = false;
  Rect _lastRect;
  bool _rectKnown = false;
  mutable Rect _cachedRect;
  mutable uint64_t _cacheEpoch = 0;
  mutable const RectTransform* _cacheParent = nullptr;

 public:
  BOOST_DESCRIBE_CLASS(RectTransform, (Transform), (),
                       (anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot), ())
};

/// The RectTransform of an object, or null when it has a plain transform.
RectTransform* RectOf(const Object& object);

}  // namespace clay
