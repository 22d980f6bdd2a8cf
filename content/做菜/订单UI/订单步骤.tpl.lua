-- One step's card on a dish's step line: its ingredient, its cook type, the small strip of its bar, and
-- the tick and face of a done step, and the breathing light round it when it is the next thing to touch.
local T = require "kit.template"
local C = T.C

local function rect(at, size, anchor)
  anchor = anchor or { .5, .5 }
  return C.RectTransform { anchorMin = anchor, anchorMax = anchor, anchoredPosition = at, sizeDelta = size }
end

return T.template(T.object { "订单步骤", rect({ 0, 0 }, { 112, 112 }),
  C.Image { sprite = "kitchen/ui/step_card", type = "Sliced" },
  C.Button {},
  C.CookStepItem { IngredientImg = "Ingredient", ReadyToCookBg = "Ready", CannotCookBg = "Cannot", Mask = "Mask",
                   CookType = "CookType", CookTypeImg = "CookType/Icon", CheckMark = "Check", FaceBubble = "Face",
                   FaceImg = "Face/Image", StateBar = "Strip", _clickBtn = "", FinishDishPanel = "Dish", DishImg = "Dish/Image",
                   Glow = "Glow" },
  T.object { "Glow", active = false, rect({ 0, 0 }, { 132, 132 }),
    C.Image { sprite = "引导/ui/glow", type = "Sliced", raycastTarget = false },
    C.IdleMotion { pulse = .06, period = .5 } },
  T.object { "Ready", active = false, rect({ 0, 0 }, { 112, 112 }), C.Image { sprite = "kitchen/ui/step_card", type = "Sliced", raycastTarget = false } },
  T.object { "Cannot", active = false, rect({ 0, 0 }, { 112, 112 }), C.Image { sprite = "kitchen/ui/step_card_dark", type = "Sliced", raycastTarget = false } },
  T.object { "Ingredient", rect({ 0, 6 }, { 78, 78 }), C.Image { raycastTarget = false, color = { 1, 1, 1, 1 } } },
  T.object { "CookType", rect({ 34, 34 }, { 34, 34 }), T.object { "Icon", rect({ 0, 0 }, { 34, 34 }), C.Image { raycastTarget = false } } },
  T.object { "Mask", active = false, rect({ 0, 0 }, { 112, 112 }), C.Image { sprite = "kitchen/ui/step_card", type = "Sliced", color = { .23, .13, .15, .35 }, raycastTarget = false } },
  T.object { "Strip", active = false, rect({ 0, -42 }, { 96, 12 }),
    T.object { "Segment", C.RectTransform { anchorMin = { 0, .5 }, anchorMax = { 0, .5 }, pivot = { 0, .5 }, sizeDelta = { 0, 12 } },
               C.Image { sprite = "kitchen/ui/strip", type = "Sliced", raycastTarget = false } },
    C.CookStepItemBarControl { CurrentBar = "Strip/Segment" } },
  T.object { "Check", active = false, rect({ 30, -30 }, { 44, 44 }), C.Image { sprite = "kitchen/ui/button_done", raycastTarget = false } },
  T.object { "Face", active = false, rect({ -30, 34 }, { 44, 44 }), T.object { "Image", rect({ 0, 0 }, { 44, 44 }), C.Image { raycastTarget = false } } },
  T.object { "Dish", active = false, rect({ 0, 0 }, { 100, 100 }), T.object { "Image", rect({ 0, 0 }, { 96, 96 }), C.Image { raycastTarget = false } } },
})
