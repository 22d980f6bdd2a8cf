-- A face bubble: a laughing, plain or angry face filling the bubble over a waiting table, and as a
-- customer's reaction the dish it was served with the face as a badge at its lower right.
local T, W = require "kit.template", require "frontend.widgets"
local C = T.C
return T.template(W.image("表情气泡", "气泡/ui/bubble", { .5, .5 }, { 0, 0 }, { 100, 118 }, {
  active = false, touch = true,
  components = { C.OrderThinkControl { IconImage = "Face", TempImage = "Served/Dish", ShakeHint = "" }, C.ShakeHint { Strength = 12 } },
  -- A dish picture is shown at a third of its size; its holder makes it fill the bubble's round part.
  -- The dish picture stays off until a served dish gives it one: a blank picture draws a white square.
  children = { W.group("Served", { T.object { "Dish", W.rect({ .5, .5 }, { 0, 0 }, { 70, 70 }), C.Image { enabled = false } } },
                       { pos = { 0, 9 }, scale = 2.2 }),
               W.image("Face", "气泡/ui/face_laugh", { .5, .5 }, { 0, 9 }, { 72, 72 }) },
}))
