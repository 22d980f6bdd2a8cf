-- A dish's step line across the top of the screen: its step cards in a row, the finished dish last, and
-- the slip that opened it pinned at its right end.
local T = require "kit.template"
local C = T.C

return T.template(T.object { "订单Manager",
  C.RectTransform { anchorMin = { .5, 1 }, anchorMax = { .5, 1 }, anchoredPosition = { 0, -86 }, sizeDelta = { 900, 130 } },
  C.OrderManager { StepListParent = "Line/Steps", PlusMarkParent = "Line/Marks", CookStepItemOriTemplate = "做菜/订单UI/订单步骤",
                   StepListOffset = { 0, 0, 0 }, StepMask = "Line/Mask", StepFormula = "Line/Formula" },
  T.object { "Line", C.RectTransform { sizeDelta = { 900, 130 } },
    T.object { "Steps", C.RectTransform { sizeDelta = { 900, 130 } },
      C.HorizontalLayoutGroup { spacing = 26, childAlignment = "MiddleCenter", childControlWidth = false, childControlHeight = false,
                                childForceExpandWidth = false, childForceExpandHeight = false } },
    T.object { "Marks", C.RectTransform { sizeDelta = { 0, 0 } } },
    T.object { "Mask", C.RectTransform { sizeDelta = { 0, 0 } } },
    T.object { "Formula", C.RectTransform { sizeDelta = { 0, 0 } } },
  },
})
