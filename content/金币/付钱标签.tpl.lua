-- The "+ coins" label that rises over a paying customer.
local T, W = require "kit.template", require "frontend.widgets"
local C = T.C
return T.template(T.object { "付钱标签", active = false, W.rect({ .5, .5 }, { 0, 0 }, { 220, 70 }),
  C.OrderPayMoneyControl { text = "Text" },
  W.text("Text", "+ 0", { .5, .5 }, { 0, 0 }, { 220, 70 }, { fontSize = 52, color = { 1, .84, .24, 1 }, outline = 5 }),
})
