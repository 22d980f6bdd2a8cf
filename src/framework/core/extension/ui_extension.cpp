/*
 * Copies the layout of one UI rectangle to another and replaces single components of the anchored
 * position or the size delta. The single setters read the current pair and write it back with one
 * half changed, so width and height, or x and y, can be set in either order.
 */
#include "framework/core/extension/ui_extension.h"

namespace Tovaro {

void RectTransformExtension::CopyFrom(clay::RectTransform& rect, const clay::RectTransform& other) {
  rect.SetAnchoredPosition(other.AnchoredPosition());
  // The anchored 3D position adds the local z to the anchored position.
  glm::vec3 local = rect.LocalPosition();
  // x and y are read after the anchored position was set, so writing them back keeps it and only z
  // changes.
  rect.SetLocalPosition({local.x, local.y, other.LocalPosition().z});
  rect.SetAnchorMax(other.AnchorMax());
  rect.SetAnchorMin(other.AnchorMin());
  rect.SetOffsetMax(other.OffsetMax());
  rect.SetOffsetMin(other.OffsetMin());
  rect.SetPivot(other.Pivot());
  rect.SetLocalScale(other.LocalScale());
  rect.SetSizeDelta(other.SizeDelta());
}

void RectTransformExtension::SetAnchoredX(clay::RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}
void RectTransformExtension::SetAnchoredY(clay::RectTransform& rect, float y) {
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}
void RectTransformExtension::SetWidth(clay::RectTransform& rect, float width) {
  rect.SetSizeDelta({width, rect.SizeDelta().y});
}
void RectTransformExtension::SetHeight(clay::RectTransform& rect, float height) {
  rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace Tovaro
