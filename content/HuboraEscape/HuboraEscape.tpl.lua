-- The container app's exit window: a cream panel over a dimmed screen with a title, the recommended
-- app's picture (with a tapping-hand hint), a line, and the confirm, exit and close buttons. The window
-- component sizes the panel and moves the title and line for its two modes; it starts inactive.
local T = require "kit.template"
local C = T.C

local theme = "ui/theme/"

local function rect(anchor, at, size, t)
  t = t or {}
  return C.RectTransform { anchorMin = t.anchorMin or anchor, anchorMax = t.anchorMax or anchor, pivot = t.pivot,
                           anchoredPosition = at, sizeDelta = size }
end

local function button(name, sprite, at, components)
  return T.object { name, rect({ .5, 0 }, at, { 110, 110 }),
    C.Image { sprite = theme .. sprite, raycastTarget = true }, C.Button {}, C.AntiSpamClicker {}, components or {} }
end

local function text(name, words, anchor, at, size, fontSize)
  return T.object { name, rect(anchor, at, size),
    C.Text { text = words, font = "wqy-microhei", fontSize = fontSize, color = { .227, .133, .149, 1 },
             raycastTarget = false } }
end

return T.template(T.object { "HuboraEscape",
  rect({ .5, .5 }, { 0, 0 }, { 1366, 768 }),
  C.Canvas { sortingOrder = 900 },
  C.CanvasGroup {},
  C.HuboraEscapeWindow { selfWin = "Frame", titleLabel = "Frame/Title", confirmBtn = "Frame/Confirm",
                         exitBtn = "Frame/Exit", closeBtn = "Frame/Close", contentImg = "Frame/ShowImg",
                         seperator = "Frame/Separator" },
  T.object { "Dim", rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.Image { color = { .23, .13, .15, .55 }, raycastTarget = true } },
  T.object { "Frame", rect({ .5, .5 }, { 0, 0 }, { 984, 500 }),
    C.Image { sprite = theme .. "panel", type = "Sliced", raycastTarget = true },
    text("Title", "确定要退出吗?", { .5, 1 }, { 0, -140 }, { 900, 80 }, 48),
    T.object { "ShowImg", active = false, rect({ .5, .5 }, { 0, 30 }, { 900, 560 }),
      C.RawImage { raycastTarget = true }, C.AntiSpamClicker {},
      T.object { "Hint", rect({ 1, 0 }, { -80, 80 }, { 120, 120 }),
        C.Image { sprite = theme .. "button_plus", raycastTarget = false },
        C.ImageAnimation {}, C.HuboraEscapeClicker {} } },
    T.object { "Separator", rect({ .5, 1 }, { 0, -246 }, { 860, 6 }), C.Image { color = { .91, .85, .74, 1 } } },
    button("Confirm", "button_play", { -140, 90 }, { text("Label", "再玩玩", { .5, 0 }, { 0, -40 }, { 240, 60 }, 36) }),
    button("Exit", "button_home", { 140, 90 }),
    T.object { "Close", active = false, rect({ 1, 1 }, { -40, -40 }, { 88, 88 }),
      C.Image { sprite = theme .. "button_close", raycastTarget = true }, C.Button {}, C.AntiSpamClicker {} },
  },
})
