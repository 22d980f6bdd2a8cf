#include "engine/ui/graphic.h"

#include "engine/scene/object.h"

namespace clay {

void Graphic::Awake() {
  // A graphic on a plain object makes it a UI rectangle, as a widget needs one.
  if (RectOf(GetObject()) == nullptr) GetObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
  RectTransform* rect = RectOf(GetObject());
  if (rect == nullptr)
    throw std::logic_error("graphic on '" + GetObject().Path() +
                           "' has no RectTransform; add one before drawing");
  return *rect;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
  Rect r = GetRectTransform().GetRect();
  mesh.AddQuad(r.Min(), r.Max(), {0, 0}, {1, 1}, DrawColor());
}

bool Graphic::IsRaycastLocationValid(glm::vec2 local) const {
  return GetRectTransform().GetRect().Contains(local);
}

}  // namespace clay
