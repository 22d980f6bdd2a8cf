// A food fried side by side must brown over its ranges, not show its end look from the start: the bake
// refuses a template whose side A range does not rise or whose side B range does not fall.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "game/cook/steps/fry/egg_muffin_controls.h"
#include "game/cook/steps/fry/fry_types.h"
#include "game/cook/steps/fry/iron_plate_fry_control.h"

using namespace Pantrovia::Cook;

TEST(SideRanges, TheBakeRefusesASideRangeThatRunsTheWrongWay) {
  struct Case {
    glm::vec2 a, b;
    bool refused;
  };
  // The rolled omelette's own first thought, side B from 0 to 1.5, is browned from the first move.
  for (const Case& c : {Case{{-.1f, .46f}, {1.1f, .54f}, false}, Case{{-.5f, 1}, {0, 1.5f}, true},
                        Case{{.46f, -.1f}, {1.1f, .54f}, true}, Case{{0, 0}, {1, .9f}, true}}) {
    for (bool omelette : {false, true}) {
      auto root = clay::Object::CreateTemplate("煎");
      TwoSidedFryControl* step =
          omelette ? static_cast<TwoSidedFryControl*>(root->AddComponent<TamagoyakiControl>())
                   : root->AddComponent<IronPlateFryControl>();
      step->ASideRange = c.a;
      step->BSideRange = c.b;
      auto fault = CheckSideRanges(*root);
      EXPECT_EQ(fault.has_value(), c.refused)
          << c.a.x << "," << c.a.y << " / " << c.b.x << "," << c.b.y << ": " << fault.value_or("accepted");
    }
  }
}
