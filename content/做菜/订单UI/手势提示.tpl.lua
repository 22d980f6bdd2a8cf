-- The kitchen's hand hints, drawn over everything on their own canvas: a white-gloved hand that shows
-- the gesture a step wants (circling, cutting down, swiping along an arrow, dragging back and forth).
-- The hints never take a touch.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local art = "做菜/订单UI/订单/"
local centre = { .5, .5 }

-- A hint: its picture (ring or arrow) under the hand, which the control moves.
local function hint(name, picture, size)
  return T.object { name, active = false, W.rect(centre, { 0, 0 }, { 0, 0 }),
    picture and W.image("Picture", art .. picture, centre, { 0, 0 }, size, { color = { 1, 1, 1, .85 } }) or {},
    W.image("Hand", art .. "hand", centre, { 0, 0 }, { 84, 104 }, { pivot = { .35, .92 } }),
  }
end

return T.template(T.object { "手势提示", C.RectTransform {}, C.Canvas { sortingOrder = 40 },
  C.GestureHintControl { RotateGesture = "Panel/Rotate", CutGesture = "Panel/Cut",
                         DirectionGesture = "Panel/Direction", TwoDirectionGesture = "Panel/TwoDirection",
                         Panel = "Panel" },
  W.group("Panel", {
    hint("Rotate", "circling", { 150, 150 }),
    hint("Cut", nil),
    hint("Direction", "arrow", { 70, 130 }),
    hint("TwoDirection", "arrow_both", { 130, 70 }),
  }, { fill = true }),
})
