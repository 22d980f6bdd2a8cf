-- A counter of an assistant's uses left: the number in a coin-sized badge and a ring round it that empties
-- green and, for the last three uses, red.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local centre = { .5, .5 }

return T.template(T.object { "助手次数",
  C.RectTransform { anchorMin = centre, anchorMax = centre, sizeDelta = { 140, 140 } },
  C.AssistantTimeCounter { _totalTime = 5, NumberText = "Number", _greenCircle = "Green",
                           _redCircle = "Red" },
  W.image("Back", "menu/ui/coin_big", centre, { 0, 0 }, { 110, 110 }, { color = { .96, .93, .86, 1 } }),
  W.image("Green", "menu/ui/ring", centre, { 0, 0 }, { 140, 140 }, { type = "Filled", fillMethod = "Radial360",
    fillOrigin = 2, color = { .42, .78, .27, 1 } }),
  W.image("Red", "menu/ui/ring", centre, { 0, 0 }, { 140, 140 }, { type = "Filled", fillMethod = "Radial360",
    fillOrigin = 2, fillAmount = 0, color = { .93, .3, .25, 1 } }),
  W.text("Number", "5", centre, { 0, 0 }, { 100, 70 }, { fontSize = 52, outline = 3 }),
})
