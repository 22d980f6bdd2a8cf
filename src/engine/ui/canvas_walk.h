#pragma once
// Internal: visits what a canvas draws, in draw order (depth first, siblings in order), with the canvas
// groups and masks above each thing already combined. Drawing and touches walk alike, so what is seen
// on top is what takes the touch.
#include <functional>
#include <vector>

#include "engine/render/frame.h"

namespace clay {

class Canvas;
class Component;
class Graphic;
class Object;
class RectTransform;

/// A component under a canvas that draws itself with ordinary draw items: a model or particles standing
/// among the widgets. It draws in canvas order: after what comes before it, under what comes after.
/// A renderer that implements it must leave those items out of the 3D scene's own list.
class ICanvasRenderable {
 public:
  virtual ~ICanvasRenderable() = default;
  /// Appends this frame's items, with world matrices, to the lists.
  virtual void AppendCanvasDraws(std::vector<render::DrawItem>& items,
                                 std::vector<render::ParticleDraw>& particles) = 0;
};

struct CanvasVisit {
  Graphic* graphic = nullptr;               // either a graphic
  ICanvasRenderable* renderable = nullptr;  // or something that draws itself
  Component* sceneRenderer = nullptr;       // or a scene mesh renderer or particle system below the canvas
  Object* object = nullptr;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool drawn = true;  // false for a mask's hidden graphic: it still takes touches
  const std::vector<RectTransform*>* masks = nullptr;  // the masks above, outermost first
  int order = 0;                                       // draw order within the canvas
};

void WalkCanvas(Canvas& canvas, const std::function<void(const CanvasVisit&)>& visit);

/// A scene renderer's items this frame, as the scene would have drawn them.
void CollectSceneRenderer(Component& renderer, std::vector<render::DrawItem>& items,
                          std::vector<render::ParticleDraw>& particles);
/// Whether a mesh renderer or particle system stands on a canvas, which then draws it in its order.
bool DrawnByCanvas(const Component& component);

}  // namespace clay
