-- A customer's order bubble: the dish it wants, in a white bubble that shakes to ask for attention.
local T, W = require "kit.template", require "frontend.widgets"
local C = T.C
return T.template(W.image("点单气泡", "气泡/ui/bubble", { .5, .5 }, { 0, 0 }, { 100, 118 }, {
  active = false, touch = true,
  components = { C.OrderThinkControl { IconImage = "Icon", TempImage = "", ShakeHint = "" }, C.ShakeHint { Strength = 12 } },
  children = { W.image("Icon", nil, { .5, .5 }, { 0, 9 }, { 70, 70 }) },
}))
