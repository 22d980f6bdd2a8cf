-- A face bubble: a laughing, plain or angry face over a waiting table, and as a customer's reaction
-- the face beside the dish it was served.
local T, W = require "kit.template", require "frontend.widgets"
local C = T.C
return T.template(W.image("表情气泡", "气泡/ui/bubble", { .5, .5 }, { 0, 0 }, { 100, 118 }, {
  active = false, touch = true,
  components = { C.OrderThinkControl { IconImage = "Face", TempImage = "Dish", ShakeHint = "" }, C.ShakeHint { Strength = 12 } },
  children = { W.image("Dish", nil, { .5, .5 }, { -12, 14 }, { 56, 56 }),
               W.image("Face", "气泡/ui/face_laugh", { .5, .5 }, { 24, -6 }, { 46, 46 }) },
}))
