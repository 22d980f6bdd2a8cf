/*
 * Compares the root canvas size with the last one seen and sets the rectangle's anchors and size
 * again only when it differs.
 */
#include "framework/core/util/ui_screen_boundary.h"

#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Tovaro::Orn {

void UIScreenBoundary::Refresh() {
  auto* canvas = GetObject().GetComponentInParent<clay::Canvas>();
  auto* rect = clay::RectOf(GetObject());
  if (!canvas || !rect) return;
  glm::vec2 size = canvas->Root().SizeDelta();
  if (size == _cachedSize) return;
  _cachedSize = size;
  float ratio = float(clay::Screen::Width()) / float(clay::Screen::Height());
  if (ratio > 2) {
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    // Both x anchors sit at the centre, so this is the full width: a canvas 1080 high gives 2160.
    rect->SetSizeDelta({2 * size.y, 0});
  } else {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
  }
}

}  // namespace Tovaro::Orn
