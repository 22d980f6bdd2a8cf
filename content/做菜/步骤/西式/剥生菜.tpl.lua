-- Peeling a lettuce: five swipes to the right pull its outer leaves off one by one.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

local leaves = {}
for i = 1, 6 do
  local a = (i - 1) * 60
  leaves[i] = T.object { "叶" .. i, at = { .012 * math.sin(math.rad(a)), .0, .012 * math.cos(math.rad(a)) },
    rot = { -28, a, 0 }, scale = { 1 - i * .03, 1 + i * .05, 1 - i * .03 },
    C.MeshRenderer { mesh = "food/lettuce_leaf" } }
end

return T.template(T.object { "剥生菜", scale = F.CUT_SCALE,
  C.PeelLettuceControl { Lettuce = "Lettuce", InteractiveAreaObj = "Touch" },
  T.object { "Lettuce", at = { .06, F.ON_BOARD, 0 }, F.prop("Heart", "food/lettuce_heart", { at = { 0, .004, 0 } }), leaves },
  F.touch(),
})
