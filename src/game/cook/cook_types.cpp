#include "game/cook/cook_types.h"

#include "engine/assets/template_io.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/bars/vertical_progress_bar.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/dish/face_tool.h"
#include "game/cook/orders/cook_step_item_bar_control.h"

namespace Pantrovia::Cook {

void RegisterCookTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<Pantrovia::CookType>(m, "Pantrovia.CookType");
  clay::RegisterEnum<Pantrovia::CookerType>(m, "Pantrovia.CookerType");
  clay::RegisterEnum<ContainerType>(m, "Pantrovia.Cook.ContainerType");
  clay::RegisterEnum<ProgressBarDirection>(m, "Pantrovia.Cook.ProgressBarDirection");
  clay::RegisterEnum<BarBlockColor>(m, "Pantrovia.Cook.BarBlockColor");
  clay::RegisterEnum<CookProgressBarColorType>(m, "Pantrovia.Cook.CookProgressBarColorType");
  clay::RegisterEnum<ProgressBarType>(m, "Pantrovia.Cook.ProgressBarType");

  clay::Register<CookStep>(m, "Pantrovia.Cook.CookStep");
  clay::Register<DishData>(m, "Pantrovia.Cook.DishData");
  clay::Register<CookTypeInfo>(m, "Pantrovia.Cook.CookTypeInfo");
  clay::Register<CookTypeData>(m, "Pantrovia.Cook.CookTypeData");
  clay::Register<FaceData>(m, "Pantrovia.Cook.FaceData");
  clay::Register<ProgressBarDataItem>(m, "Pantrovia.Cook.ProgressBarDataItem");
  clay::Register<CookProgressBarData>(m, "Pantrovia.Cook.CookProgressBarData");
  clay::RegisterDataAssetType<DishData>();
  clay::RegisterDataAssetType<CookTypeData>();
  clay::RegisterDataAssetType<FaceData>();
  clay::RegisterDataAssetType<CookProgressBarData>();

  clay::RegisterComponent<ProgressBarPointer>(m, "Pantrovia.Cook.ProgressBarPointer");
  clay::RegisterComponent<ColorBlocksControl>(m, "Pantrovia.Cook.ColorBlocksControl");
  clay::RegisterComponent<BarDoneButton>(m, "Pantrovia.Cook.BarDoneButton");
  clay::RegisterComponent<CookProgressBarBase>(m, "Pantrovia.Cook.CookProgressBarBase");
  clay::RegisterComponent<VerticalProgressBar>(m, "Pantrovia.Cook.VerticalProgressBar");
  clay::RegisterComponent<HorizontalProgressBar>(m, "Pantrovia.Cook.HorizontalProgressBar");
  clay::RegisterComponent<CookStepItemBarControl>(m, "Pantrovia.Cook.CookStepItemBarControl");
}

}  // namespace Pantrovia::Cook
