-- A choice between cooking a dish oneself and handing it to the assistant: two buttons, each with a head
-- above it that a child can press instead.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local art = "做菜/订单UI/订单/"
local centre = { .5, .5 }

local function side(name, button, head, x)
  return W.group(name, {
    W.button("Head", head, centre, { 0, 70 }, { 130, 130 }, { preserveAspect = true,
      components = { C.CommonUIButtonBase {} } }),
    W.button("Button", art .. button, centre, { 0, -60 }, { 150, 150 }, { components = { C.CommonUIButtonBase {} } }),
  }, { pos = { x, 0 }, size = { 170, 300 } })
end

return T.template(T.object { "做法选择",
  C.RectTransform { anchorMin = centre, anchorMax = centre, sizeDelta = { 440, 320 } },
  C.ChooseCookWayControl { CookBySelfBtn = "Self/Button", CookBySelfHead = "Self/Head",
                           CookByAssistantBtn = "Assistant/Button",
                           CookByAssistantHead = "Assistant/Head" },
  W.image("Background", art .. "window", centre, { 0, 0 }, { 440, 320 }, { type = "Sliced" }),
  side("Self", "button_self", "kitchen/icons/tomato", 105),
  side("Assistant", "button_assistant", "做菜/订单UI/助手/助手/铁板助手", -105),
})
