-- The parental gate: over a dimmed screen, a cream board asks a multiplication of two digits and offers
-- a keypad of ten round keys and a close button. Numbers only, so it needs no language.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local theme = "ui/theme/"
local keys, refs = {}, {}
for d = 0, 9 do
  local row, col = d < 5 and 0 or 1, d % 5
  local name = "Key" .. d
  keys[#keys + 1] = W.button(name, "frontend/common/key", { .5, 0 }, { (col - 2) * 112, 212 - row * 110 }, { 104, 104 }, { children = {
    W.image("Digit", theme .. "digit_" .. d, { .5, .5 }, { 0, 2 }, { 36, 56 }) } })
  refs[#refs + 1] = "Panel/Board/" .. name
end

return T.template(T.object { "乘法验证", C.RectTransform {}, C.Canvas { sortingOrder = 50 },
  C.MathValidation { Panel = "Panel", QuestionText = "Panel/Board/Question", AnswerText = "Panel/Board/Answer",
                     DigitButtons = refs, CloseButton = "Panel/Board/Close" },
  W.group("Panel", {
    W.full("Dim", nil, { color = { 0, 0, 0, .55 }, touch = true }),
    W.image("Board", theme .. "panel", { .5, .5 }, { 0, 0 }, { 680, 522 }, { type = "Sliced", touch = true, children = {
      W.text("Question", "", { .5, 1 }, { 0, -90 }, { 560, 90 }, { fontSize = 64, color = { .23, .13, .15, 1 }, outline = 0 }),
      W.image("AnswerBox", theme .. "counter", { .5, 1 }, { 0, -190 }, { 240, 80 }, { type = "Sliced" }),
      W.text("Answer", "", { .5, 1 }, { 0, -188 }, { 220, 70 }, { fontSize = 54 }),
      keys,
      W.button("Close", theme .. "button_close", { 1, 1 }, { -10, -10 }, { 96, 96 }),
    } }),
  }, { fill = true }),
})
