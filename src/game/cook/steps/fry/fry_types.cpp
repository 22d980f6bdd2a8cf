/*
 * Registers the frying step components under their string names and adds a check on the browning
 * ranges of two-sided steps. The check gathers the two-sided controls in an object tree and
 * returns a message for the first bad range, or nothing when all pass.
 */
#include "game/cook/steps/fry/fry_types.h"

#include <fmt/format.h>

#include "engine/assets/template_checks.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "game/cook/steps/fry/deep_fry_control.h"
#include "game/cook/steps/fry/egg_muffin_controls.h"
#include "game/cook/steps/fry/fry_control.h"
#include "game/cook/steps/fry/iron_plate_fry_control.h"
#include "game/cook/steps/fry/make_omelette_control.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"

namespace Pantrovia::Cook {
namespace {
// The cast also finds classes derived from TwoSidedFryControl, such as the iron plate's. The
// pointers are borrowed from the tree and hold only while it lives. A parent is listed before its
// children, which decides the fault that is reported first.
void Collect(const clay::Object& o, std::vector<const TwoSidedFryControl*>& out) {
  for (auto& c : o.Components())
    if (auto* t = dynamic_cast<const TwoSidedFryControl*>(c.get())) out.push_back(t);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(o.Child(i), out);
}
}  // namespace

std::optional<std::string> CheckSideRanges(const clay::Object& root) {
  std::vector<const TwoSidedFryControl*> found;
  Collect(root, found);
  for (const auto* step : found) {
    // Equal ends fail as well, since such a range has no width: (0, 1) passes, (0.5, 0.5) and (1,
    // 0) do not.
    if (step->ASideRange.y <= step->ASideRange.x)
      return fmt::format("'{}' ASideRange ({}, {}) must rise, or side A shows browned at once", root.Name(),
                         step->ASideRange.x, step->ASideRange.y);
    // Side B runs the other way, so here (1, 0) passes and (0, 1) does not. The message carries
    // the root's name even when the step sits deeper in the tree.
    if (step->BSideRange.y >= step->BSideRange.x)
      return fmt::format("'{}' BSideRange ({}, {}) must fall, or side B shows browned at once", root.Name(),
                         step->BSideRange.x, step->BSideRange.y);
  }
  return std::nullopt;
}

void RegisterFryTypes(clay::ModuleInfo& m) {
  clay::AddTemplateCheck("two-sided ranges", CheckSideRanges);
  clay::RegisterComponent<DeepFryControl>(m, "Pantrovia.Cook.DeepFryControl");
  clay::RegisterComponent<FryControl>(m, "Pantrovia.Cook.FryControl");
  clay::RegisterComponent<FryFatBeefControl>(m, "Pantrovia.Cook.FryFatBeefControl");
  clay::RegisterComponent<MakeOmeletteControl>(m, "Pantrovia.Cook.MakeOmeletteControl");
  clay::RegisterComponent<TwoSidedFryControl>(m, "Pantrovia.Cook.TwoSidedFryControl");
  clay::RegisterComponent<IronPlateFryControl>(m, "Pantrovia.Cook.IronPlateFryControl");
  clay::RegisterComponent<IronPlateFrySkewerControl>(m, "Pantrovia.Cook.IronPlateFrySkewerControl");
  clay::RegisterComponent<LandedFryControl>(m, "Pantrovia.Cook.LandedFryControl");
  clay::RegisterComponent<IronPlateFryEggControl>(m, "Pantrovia.Cook.IronPlateFryEggControl");
  clay::RegisterComponent<IronPlateFryMuffinControl>(m, "Pantrovia.Cook.IronPlateFryMuffinControl");
  clay::RegisterComponent<TamagoyakiControl>(m, "Pantrovia.Cook.TamagoyakiControl");
}

}  // namespace Pantrovia::Cook
