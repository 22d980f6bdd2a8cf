#include "engine/ui/ui_types.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace clay {

void RegisterUITypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterEnum<RenderMode>(m, "Clay.UI.RenderMode");
  RegisterEnum<ImageType>(m, "Clay.UI.ImageType");
  RegisterEnum<FillMethod>(m, "Clay.UI.FillMethod");
  RegisterEnum<TextAnchor>(m, "Clay.UI.TextAnchor");
  RegisterEnum<GridCorner>(m, "Clay.UI.GridCorner");
  RegisterEnum<GridAxis>(m, "Clay.UI.GridAxis");
  RegisterEnum<GridConstraint>(m, "Clay.UI.GridConstraint");

  RegisterComponent<RectTransform>(m, "Clay.UI.RectTransform");
  RegisterComponent<Canvas>(m, "Clay.UI.Canvas");
  RegisterComponent<CanvasGroup>(m, "Clay.UI.CanvasGroup");
  RegisterComponent<Graphic>(m, "Clay.UI.Graphic");
  RegisterComponent<Image>(m, "Clay.UI.Image");
  RegisterComponent<RawImage>(m, "Clay.UI.RawImage");
  RegisterComponent<Mask>(m, "Clay.UI.Mask");
  RegisterComponent<LayoutElement>(m, "Clay.UI.LayoutElement");
  RegisterComponent<LayoutGroup>(m, "Clay.UI.LayoutGroup");
  RegisterComponent<HorizontalOrVerticalLayoutGroup>(m, "Clay.UI.HorizontalOrVerticalLayoutGroup");
  RegisterComponent<HorizontalLayoutGroup>(m, "Clay.UI.HorizontalLayoutGroup");
  RegisterComponent<VerticalLayoutGroup>(m, "Clay.UI.VerticalLayoutGroup");
  RegisterComponent<GridLayoutGroup>(m, "Clay.UI.GridLayoutGroup");

  RegisterSpriteAtlasLoader();
}

}  // namespace clay
