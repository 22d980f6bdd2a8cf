-- A customer's order bubble: the dish it wants, in a white bubble that shakes to ask for attention.
local T, W = require "kit.template", require "frontend.widgets"
local C = T.C
return T.template(W.image("点单气泡", "气泡/ui/bubble", { .5, .5 }, { 0, 0 }, { 100, 118 }, {
  active = false, touch = true,
  components = { C.OrderThinkControl { IconImage = "Dish/Icon", TempImage = "", ShakeHint = "" }, C.ShakeHint { Strength = 12 } },
  -- A dish picture is shown at a third of its size; its holder makes it fill the bubble's round part.
  children = { W.group("Dish", { T.object { "Icon", W.rect({ .5, .5 }, { 0, 0 }, { 70, 70 }), C.Image { enabled = false } } },
                       { pos = { 0, 9 }, scale = 2.2 }) },
}))
