/*
 * Publishes the UI's enumerations and components to the type registry in one call. Everything goes
 * into the module "clay", enumerations first and components after them, and the sprite atlas
 * loader is registered at the end.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace clay {

void RegisterUITypes() {
  auto& m = TypeRegistry::Module("clay");
  // Each string is a literal that repeats the C++ type's name after "Clay.UI.". Renaming a type in
  // C++ leaves its registered name as it was, so the two have to be kept in step by hand.
  RegisterEnum<RenderMode>(m, "Clay.UI.RenderMode");
  RegisterEnum<ImageType>(m, "Clay.UI.ImageType");
  RegisterEnum<FillMethod>(m, "Clay.UI.FillMethod");
  RegisterEnum<TextAnchor>(m, "Clay.UI.TextAnchor");
  RegisterEnum<GridCorner>(m, "Clay.UI.GridCorner");
  RegisterEnum<GridAxis>(m, "Clay.UI.GridAxis");
  RegisterEnum<GridConstraint>(m, "Clay.UI.GridConstraint");
  RegisterEnum<FitMode>(m, "Clay.UI.FitMode");
  RegisterEnum<Transition>(m, "Clay.UI.Transition");
  RegisterEnum<SelectionState>(m, "Clay.UI.SelectionState");
  RegisterEnum<SliderDirection>(m, "Clay.UI.SliderDirection");
  RegisterEnum<MovementType>(m, "Clay.UI.MovementType");

  RegisterComponent<RectTransform>(m, "Clay.UI.RectTransform");
  RegisterComponent<Canvas>(m, "Clay.UI.Canvas");
  RegisterComponent<CanvasGroup>(m, "Clay.UI.CanvasGroup");
  // Graphic is entered ahead of Text, which derives from it and describes it as its base.
  RegisterComponent<Graphic>(m, "Clay.UI.Graphic");
  RegisterComponent<Image>(m, "Clay.UI.Image");
  RegisterComponent<RawImage>(m, "Clay.UI.RawImage");
  RegisterComponent<Text>(m, "Clay.UI.Text");
  RegisterComponent<Mask>(m, "Clay.UI.Mask");
  // The chained Interface calls name the event handlers a component is registered with. An entry
  // lists just its own additions: Button names the click handler alone and does not repeat the
  // four pointer handlers given here.
  RegisterComponent<Selectable>(m, "Clay.UI.Selectable")
      .Interface<IPointerDownHandler>()
      .Interface<IPointerUpHandler>()
      .Interface<IPointerEnterHandler>()
      .Interface<IPointerExitHandler>();
  RegisterComponent<Button>(m, "Clay.UI.Button").Interface<IPointerClickHandler>();
  RegisterComponent<Slider>(m, "Clay.UI.Slider").Interface<IDragHandler>();
  // Scrolling is registered for the start and end of a drag as well, where Slider names
  // IDragHandler alone.
  RegisterComponent<ScrollRect>(m, "Clay.UI.ScrollRect")
      .Interface<IBeginDragHandler>()
      .Interface<IDragHandler>()
      .Interface<IEndDragHandler>();
  RegisterComponent<LayoutElement>(m, "Clay.UI.LayoutElement");
  RegisterComponent<ContentSizeFitter>(m, "Clay.UI.ContentSizeFitter");
  RegisterComponent<LayoutGroup>(m, "Clay.UI.LayoutGroup");
  RegisterComponent<HorizontalOrVerticalLayoutGroup>(m, "Clay.UI.HorizontalOrVerticalLayoutGroup");
  RegisterComponent<HorizontalLayoutGroup>(m, "Clay.UI.HorizontalLayoutGroup");
  RegisterComponent<VerticalLayoutGroup>(m, "Clay.UI.VerticalLayoutGroup");
  RegisterComponent<GridLayoutGroup>(m, "Clay.UI.GridLayoutGroup");

  RegisterSpriteAtlasLoader();
}

}  // namespace clay
