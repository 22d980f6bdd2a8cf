/*
 * Makes the cutting-board step controls known to the engine by name and guards their action counts
 * when a template is checked. RegisterStepsTypes is the entry point: it hands CheckBoardCounts to
 * the engine as a template check, then registers the component types. The check walks the object
 * tree through the small collecting helpers and turns the first bad count into a message. Nothing
 * here keeps state.
 */
#include "game/cook/steps/steps_types.h"

#include <fmt/format.h>

#include "engine/assets/template_checks.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/place_controls.h"
#include "game/cook/steps/sauce_controls.h"
#include "game/cook/steps/swipe_controls.h"

namespace Pantrovia::Cook {

namespace {
// Walks the tree depth first, an object before its children, and appends to `out` without clearing
// it. The dynamic_cast also matches classes derived from T. The pointers are borrowed from the
// tree, so they are good only while it stands unchanged.
template <typename T>
void Collect(const clay::Object& o, std::vector<T*>& out) {
  for (auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(o.Child(i), out);
}
template <typename T>
std::vector<T*> All(const clay::Object& root) {
  std::vector<T*> out;
  Collect(root, out);
  return out;
}
}  // namespace

// Returns nothing when the counts are fine, otherwise the message for the first fault found; later
// faults show up only once that one is cured. A tree with none of these controls passes.
std::optional<std::string> CheckBoardCounts(const clay::Object& root) {
  // The bar's blocks of these steps come from their action count by form B, which leaves the last block
  // out of reach for an even count: the step could never be scored green.
  auto odd = [&](const char* control, const char* what, int n) -> std::optional<std::string> {
    // Zero and negative counts fail as well as even ones: 5 passes, while 4, 0 and -3 are
    // reported.
    if (n > 0 && n % 2 == 1) return std::nullopt;
    return fmt::format(
        "'{}' {} has {} {}: it needs an odd number, or its bar's last block can never be reached",
        root.Name(), control, n, what);
  };
  // The count is the number of direct children under the cut points' parent. An unset parent
  // counts as 0 and is therefore reported too.
  for (auto* c : All<ChopHalvesControl>(root))
    if (auto fault = odd("ChopHalvesControl", "cut points",
                         c->CutPointsParet ? int(c->CutPointsParet->GetObject().ChildCount()) : 0))
      return fault;
  for (auto* c : All<ShredControl>(root))
    if (auto fault = odd("ShredControl", "as ShredCount", c->ShredCount)) return fault;
  for (auto* c : All<StuffChickenControl>(root))
    if (auto fault = odd("StuffChickenControl", "as DragCount", c->DragCount)) return fault;
  return std::nullopt;
}

// Each name is a literal separate from the C++ type, so renaming a class does not change the name
// it is registered under.
void RegisterStepsTypes(clay::ModuleInfo& m) {
  clay::AddTemplateCheck("board step counts", CheckBoardCounts);
  clay::RegisterComponent<ChopHalvesControl>(m, "Pantrovia.Cook.ChopHalvesControl");
  clay::RegisterComponent<ChopOnionControl>(m, "Pantrovia.Cook.ChopOnionControl");
  clay::RegisterComponent<ChopStrawberryControl>(m, "Pantrovia.Cook.ChopStrawberryControl");
  clay::RegisterComponent<ChopShallotControl>(m, "Pantrovia.Cook.ChopShallotControl");
  clay::RegisterComponent<PeelLettuceControl>(m, "Pantrovia.Cook.PeelLettuceControl");
  clay::RegisterComponent<CoverFlourControl>(m, "Pantrovia.Cook.CoverFlourControl");
  clay::RegisterComponent<CrushAlmondsControl>(m, "Pantrovia.Cook.CrushAlmondsControl");
  clay::RegisterComponent<ShredControl>(m, "Pantrovia.Cook.ShredControl");
  clay::RegisterComponent<MixStepControl>(m, "Pantrovia.Cook.MixStepControl");
  clay::RegisterComponent<MixPasteControl>(m, "Pantrovia.Cook.MixPasteControl");
  clay::RegisterComponent<MixMeatStuffingControl>(m, "Pantrovia.Cook.MixMeatStuffingControl");
  clay::RegisterComponent<MixMashedPotatoControl>(m, "Pantrovia.Cook.MixMashedPotatoControl");
  clay::RegisterComponent<BeatEggControl>(m, "Pantrovia.Cook.BeatEggControl");
  clay::RegisterComponent<StirPotatoControl>(m, "Pantrovia.Cook.StirPotatoControl");
  clay::RegisterComponent<StuffChickenControl>(m, "Pantrovia.Cook.StuffChickenControl");
  clay::RegisterComponent<FoldPastryControl>(m, "Pantrovia.Cook.FoldPastryControl");
  clay::RegisterComponent<PlacePiecesControl>(m, "Pantrovia.Cook.PlacePiecesControl");
  clay::RegisterComponent<SkewerControl>(m, "Pantrovia.Cook.SkewerControl");
  clay::RegisterComponent<MakeSushiControl>(m, "Pantrovia.Cook.MakeSushiControl");
  // BrushControl is a plain component, not a step: ApplySauceControl refers to it through its
  // Brush field, so both are registered.
  clay::RegisterComponent<BrushControl>(m, "Pantrovia.Cook.BrushControl");
  clay::RegisterComponent<ApplySauceControl>(m, "Pantrovia.Cook.ApplySauceControl");
  clay::RegisterComponent<MilkChocolatesControl>(m, "Pantrovia.Cook.MilkChocolatesControl");
}

}  // namespace Pantrovia::Cook
