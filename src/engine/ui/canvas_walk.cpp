/*
 * Walks the object tree of one canvas and hands the visitor a CanvasVisit for each enabled
 * component that draws, numbered in draw order. WalkCanvas seeds the walk with the groups above
 * the canvas. Group state passes down by value, so siblings don't affect each other, while the
 * masks are one stack shared by the whole walk. A visit's mask list is that live stack, so a
 * visitor that keeps it must copy it.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace clay {

namespace {

bool IsSceneRenderer(Component& c) {
  return dynamic_cast<MeshRenderer*>(&c) != nullptr || dynamic_cast<ParticleSystem*>(&c) != nullptr;
}

struct Walker {
  const std::function<void(const CanvasVisit&)>& visit;
  std::vector<RectTransform*> masks;
  int order = 0;

  void Walk(Object& object, GroupState group, bool top = false) {
    if (!object.ActiveSelf()) return;
    // A canvas below that overrides the sorting is drawn and touched on its own.
    if (!top)
      if (auto* c = object.GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting) return;
    // Only the first ignoring group drops the inherited state; later groups on the object multiply
    // on. Inherited alpha 0.5 with an ignoring group of 0.8 gives 0.8, not 0.4.
    bool reset = false;
    for (auto* g : object.GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (g->ignoreParentGroups && !reset) {
        group = GroupState{};
        reset = true;
      }
      group.alpha *= g->alpha;
      group.interactable = group.interactable && g->interactable;
      group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
    }
    Mask* mask = nullptr;
    for (auto* m : object.GetComponents<Mask>())
      if (m->Enabled()) mask = m;
    for (auto& c : object.Components()) {
      if (c->DestroyPending() || !c->Enabled()) continue;
      CanvasVisit v;
      v.object = &object;
      v.alpha = group.alpha;
      v.interactable = group.interactable;
      v.blocksRaycasts = group.blocksRaycasts;
      v.masks = &masks;
      if (auto* g = dynamic_cast<Graphic*>(c.get())) {
        v.graphic = g;
        v.drawn = !(mask && !mask->showMaskGraphic);
      } else if (auto* r = dynamic_cast<ICanvasRenderable*>(c.get())) {
        v.renderable = r;
      } else if (IsSceneRenderer(*c)) {
        v.sceneRenderer = c.get();
      } else {
        continue;
      }
      v.order = order++;
      visit(v);
    }
    // A mask without a rectangle clips nothing. The push comes after the object's own components
    // were visited, so a mask clips its children but not its own graphic.
    if (mask && RectOf(object) == nullptr) mask = nullptr;
    if (mask) masks.push_back(RectOf(object));
    for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), group);
    if (mask) masks.pop_back();
  }
};

}  // namespace

void CollectSceneRenderer(Component& renderer, std::vector<render::DrawItem>& items,
                          std::vector<render::ParticleDraw>& particles) {
  render::Frame frame;
  if (auto* m = dynamic_cast<MeshRenderer*>(&renderer))
    m->Collect(frame);
  else if (auto* p = dynamic_cast<ParticleSystem*>(&renderer))
    p->Collect(frame);
  items.insert(items.end(), frame.items.begin(), frame.items.end());
  particles.insert(particles.end(), frame.particles.begin(), frame.particles.end());
}

bool DrawnByCanvas(const Component& c) {
  auto& any = const_cast<Component&>(c);
  return IsSceneRenderer(any) && Canvas::Of(c.GetObject()) != nullptr;
}

// Walk tests only each object's own active flag, so inactive parents are ruled out here. Passing
// top as true keeps a root that overrides sorting from being skipped as a nested canvas.
void WalkCanvas(Canvas& canvas, const std::function<void(const CanvasVisit&)>& visit) {
  Walker walker{visit};
  Object& root = canvas.GetObject();
  if (!root.ActiveInHierarchy()) return;
  // Groups above the canvas still count.
  GroupState above = root.Parent() ? GroupStateOf(*root.Parent()) : GroupState{};
  walker.Walk(root, above, true);
}

}  // namespace clay
