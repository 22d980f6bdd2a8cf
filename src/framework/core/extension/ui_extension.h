#pragma once
// Small operations on UI rectangles and graphics.
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Tovaro {

struct RectTransformExtension {
  /// Copies from `other`, in this order: anchored position, anchored 3D position, anchor max, anchor min,
  /// offset max, offset min, pivot, local scale, size delta.
  static void CopyFrom(clay::RectTransform& rect, const clay::RectTransform& other);
  static void SetAnchoredX(clay::RectTransform& rect, float x);
  static void SetAnchoredY(clay::RectTransform& rect, float y);
  /// Replaces x of the size delta.
  static void SetWidth(clay::RectTransform& rect, float width);
  /// Replaces y of the size delta.
  static void SetHeight(clay::RectTransform& rect, float height);
};

struct GraphicExtension {
  static void SetColor(clay::Graphic& graphic, float r, float g, float b, float a = 1) {
    graphic.color = glm::vec4(r, g, b, a);
  }
};

}  // namespace Tovaro
