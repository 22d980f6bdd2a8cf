-- A dish's step line across the top of the screen: its step cards in a row, the finished dish last.
local T = require "kit.template"
local C = T.C

return T.template(T.object { "订单Manager",
  C.RectTransform { anchorMin = { .5, 1 }, anchorMax = { .5, 1 }, anchoredPosition = { 0, -96 }, sizeDelta = { 900, 130 } },
  C.OrderManager { StepListParent = "Line/Steps", PlusMarkParent = "Line/Marks", CookStepItemOriTemplate = "做菜/订单UI/订单步骤",
                   StepListOffset = { 0, 0, 0 } },
  T.object { "Line", C.RectTransform { sizeDelta = { 900, 130 } },
    T.object { "Steps", C.RectTransform { sizeDelta = { 900, 130 } },
      C.HorizontalLayoutGroup { spacing = 26, childAlignment = "MiddleCenter", childControlWidth = false, childControlHeight = false,
                                childForceExpandWidth = false, childForceExpandHeight = false } },
    T.object { "Marks", C.RectTransform { sizeDelta = { 0, 0 } } },
  },
})
