/*
 * Makes the scroll list's enums, data source base and components known to the engine's registry,
 * under fixed text names. It runs through once for the module it is given and keeps no state of
 * its own.
 */
#include "engine/scene/component_registry.h"
#include "ui/scroll/scroll_panel.h"
#include "ui/scroll/scroll_panel_controllers.h"
#include "ui/scroll/scroll_panel_selectors.h"

namespace Tovaro::Orn::Lib {

void RegisterScrollTypes(clay::ModuleInfo& m) {
  // The names are plain strings, so renaming a C++ type does not change them; anything that looks
  // a type up by name depends on the exact text. A plus sign joins a nested type to its outer
  // class.
  clay::RegisterEnum<ScrollPanel::ScrollMode>(m, "Tovaro.Orn.Lib.ScrollPanel+ScrollMode");
  clay::RegisterEnum<ScrollPanel::ScrollPivot>(m, "Tovaro.Orn.Lib.ScrollPanel+ScrollPivot");
  clay::RegisterEnum<ScrollPanel::DataArrangeMode>(m, "Tovaro.Orn.Lib.ScrollPanel+DataArrangeMode");
  clay::RegisterEnum<ScrollPanel::ItemSelectionMode>(m, "Tovaro.Orn.Lib.ScrollPanel+ItemSelectionMode");
  clay::Register<ScrollDataSourceBase>(m, "Tovaro.Orn.Lib.ScrollDataSourceBase");
  clay::RegisterComponent<ScrollPanel>(m, "Tovaro.Orn.Lib.ScrollPanel");
  clay::RegisterComponent<ScrollPanelItem>(m, "Tovaro.Orn.Lib.ScrollPanelItem");
  // The two shared bases are registered ahead of the controllers and selectors derived from them.
  clay::RegisterComponent<ScrollDragControllerBase>(m, "Tovaro.Orn.Lib.ScrollDragControllerBase");
  clay::RegisterComponent<ScrollPanelItemSelectorBase>(m, "Tovaro.Orn.Lib.ScrollPanelItemSelectorBase");
  clay::RegisterComponent<ScrollPanelMouseController>(m, "Tovaro.Orn.Lib.ScrollPanelMouseController");
  clay::RegisterComponent<ScrollPanelGlideController>(m, "Tovaro.Orn.Lib.ScrollPanelGlideController");
  clay::RegisterComponent<ScrollPanelElasticBackController>(
      m, "Tovaro.Orn.Lib.ScrollPanelElasticBackController");
  clay::RegisterComponent<ScrollPanelPageFlipController>(m, "Tovaro.Orn.Lib.ScrollPanelPageFlipController");
  clay::RegisterComponent<ScrollPanelItemSelectorClick>(m, "Tovaro.Orn.Lib.ScrollPanelItemSelectorClick");
  clay::RegisterComponent<ScrollPanelItemSelectorDrag>(m, "Tovaro.Orn.Lib.ScrollPanelItemSelectorDrag");
}

}  // namespace Tovaro::Orn::Lib
