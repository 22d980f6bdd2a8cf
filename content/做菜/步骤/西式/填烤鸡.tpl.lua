-- Stuffing a chicken: the bowl of stuffing comes down and shakes; each ball dragged onto the chicken
-- goes in through the opening, whose skin opens while a ball is carried and closes after it.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

-- The scoops of stuffing lie heaped on what is left in the bowl, the first to go on top, so the heap sinks
-- as the chicken fills; inside it each is about half its size in the bowl.
local heap = { { 0, .034, 0 }, { .027, .014, .012 }, { -.012, .014, .027 }, { -.027, .014, -.012 }, { .012, .014, -.027 } }
local balls, list, slots = {}, {}, {}
for i = 1, 5 do
  balls[i] = F.prop("馅" .. i, "food/filling", { at = heap[i], rot = { 0, i * 67, 0 }, scale = 1.5 })
  list[i] = "Bowl/馅" .. i
  slots[i] = T.object { "Slot" .. i, at = { -.012 * i + .01, .004 * (i % 2), .008 * ((i % 3) - 1) } }
end

return T.template(T.object { "填烤鸡", scale = { 1.15, 1.15, 1.15 },
  C.StuffChickenControl { ChickenFlap = "Chicken/Hinge/Flap", FillingsList = list, Chicken = "Chicken", StuffPoint = "Chicken/Opening",
                          DragAreaObj = "Bowl", DragCount = 5, _shakeHint = "Bowl" },
  -- The chicken lies with its drumsticks and the opening between them towards the bowl; the flap of skin
  -- over the opening is hinged at its foot and tips out towards the bowl while a ball is carried.
  T.object { "Chicken", at = { -.085, .026, 0 },
    C.MeshRenderer { mesh = "food/chicken" },
    C.BoxCollider { center = { .015, .045, 0 }, size = { .17, .09, .14 } },
    T.object { "Opening", at = { .064, .042, 0 }, slots },
    -- The hinge turns the flap's own x (which the step turns it about) along the chicken's width.
    T.object { "Hinge", at = { .08, .024, 0 }, rot = { 0, -90, 0 },
      T.object { "Flap", C.MeshRenderer { mesh = "food/chicken_flap" } } } },
  T.object { "Bowl", at = { .12, .026, .03 },
    C.MeshRenderer { mesh = "food/stuffing_bowl" }, C.BoxCollider { center = { 0, .04, 0 }, size = { .17, .08, .17 } }, C.ShakeHint {},
    F.prop("Bed", "food/stuffing_bed"), balls },
})
