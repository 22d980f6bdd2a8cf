-- The testers' log console: a dark window of nine recycled log rows over the lower left of the screen,
-- and a row of small buttons under it (the last two open the privacy screens' stage and the sectioned file
-- stream's). It opens hidden, only its show button in the corner; builds for
-- players remove it as it wakes. Kept across scene loads, so it is placed once, in the start-up scene.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local ROWS = 9
local SMALL = { pos = { 8, 60 }, size = { 640, 330 } }
local BUTTON = { 96, 44 }

local function rect(anchorMin, anchorMax, pivot, at, size)
  return C.RectTransform { anchorMin = anchorMin, anchorMax = anchorMax, pivot = pivot, anchoredPosition = at,
                           sizeDelta = size }
end

local function button(name, label, column, extra)
  return T.object { name,
    rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { 8 + column * (BUTTON[1] + 8), 8 }, BUTTON),
    C.Image { color = { .13, .14, .18, .88 }, raycastTarget = true }, C.Button {}, extra or {},
    T.object { "Text", rect({ 0, 0 }, { 1, 1 }, { .5, .5 }, { 0, 0 }, { 0, 0 }),
      C.Text { text = label, fontSize = 20, color = { 1, 1, 1, 1 }, raycastTarget = false } } }
end

local rows = {}
for i = 1, ROWS do
  rows[i] = T.object { "Row" .. i,
    rect({ 0, 1 }, { 0, 1 }, { .5, .5 }, { SMALL.size[1] / 2, -30 - (i - 1) * 60 }, { SMALL.size[1], 60 }),
    C.Image { color = { 0, 0, 0, 0 }, raycastTarget = true }, C["Tovaro.Orn.LogCat.AutoItemController"] {},
    T.object { "Text", rect({ 0, 1 }, { 0, 1 }, { .5, .5 }, { 10, -10 }, { 20, 20 }),
      C.Text { text = "", fontSize = 16, alignment = "UpperLeft", wrap = false, raycastTarget = false } } }
end

local group = { "FullScreen", "Pause", "Filter", "Clear", "Command", "Privacy", "Sectioned" }
local groupPaths = {}
for i, name in ipairs(group) do groupPaths[i] = name end

return T.object { "LogCat", rect({ 0, 0 }, { 1, 1 }, { .5, .5 }, { 0, 0 }, { 0, 0 }), C.Canvas { sortingOrder = 29000 },
  C["Tovaro.Orn.LogCat.LogProcessController"] {
    ViewRectTransform = "View", SmallWindow = "SmallWindow", BigWindow = "BigWindow",
    AutoScroll = "View/Container", ButtonGroup = groupPaths, commandDropdown = "Command",
    FullScreen = "FullScreen", Show = "Show", Pause = "Pause", Clear = "Clear", Filter = "Filter" },
  T.object { "View", rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, SMALL.pos, SMALL.size),
    C["Tovaro.Orn.LogCat.AutoAddLogMessage"] {},
    T.object { "Container",
      rect({ .5, .5 }, { .5, .5 }, { 0, 1 }, { -SMALL.size[1] / 2, SMALL.size[2] / 2 }, SMALL.size),
      C.Image { color = { .02, .03, .06, .78 }, raycastTarget = true }, C.Mask { showMaskGraphic = true },
      C["Tovaro.Orn.LogCat.AutoScrollController"] {}, C["Tovaro.Orn.LogCat.ManualScrollController"] {},
      rows } },
  -- The two layouts the view switches between.
  T.object { "SmallWindow", active = false, rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, SMALL.pos, SMALL.size) },
  T.object { "BigWindow", active = false,
    rect({ 0, 0 }, { 1, 1 }, { 0, 0 }, { 8, 60 }, { -16, -68 }) },
  button("Show", "显示", 0),
  button("FullScreen", "全屏", 1),
  button("Pause", "暂停", 2),
  button("Filter", "友盟", 3),
  button("Clear", "清空", 4),
  button("Command", "命令", 5),
  -- The privacy screens' stage (the web view's two screens and the phone's own pages).
  button("Privacy", "隐私", 6, { C["Pantrovia.PrivacyBenchOpener"] {} }),
  -- The download kit's sectioned file stream at work, pictured by its debug drawer.
  button("Sectioned", "分段", 7, { C["Tovaro.Orn.LogCat.SectionedStreamBenchOpener"] {} }),
}
