-- The cleaning activity's object tree: the manager on its root and its screen. The choice panel offers
-- cleaning alone (the sponge) or calling the hired cleaner; the self-cleaning screen holds the task list
-- at the left, the clock board at the top and the helper button at the top right; the result panel and
-- the cleaner's split screen cover the screen when they show.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local tasks = { "plate", "puddle", "sponge", "trash", "window" }

local function row(name, icon, y)
  -- The row's right edge stands at its anchored x: shown at 147.5, tucked away at -22.5. Shown, the rows
  -- keep 29.5 from the screen's edge, so the first lesson's frame round them stands wholly on the screen.
  return W.image(name, "clean/ui/row", { 0, .5 }, { 147.5, y }, { 118, 108 }, { type = "Sliced", pivot = { 1, .5 }, children = {
    W.image("Icon", "clean/icons/" .. icon, { .5, .5 }, { 0, 0 }, { 90, 90 }),
    W.image("Tick", "clean/ui/check", { .5, .5 }, { 40, -32 }, { 60, 60 }, { active = false }),
    W.image("Mark", "clean/ui/check", { .5, .5 }, { 40, -32 }, { 60, 60 }, { active = false }),
    W.image("Glow", "clean/ui/check", { .5, .5 }, { 40, -32 }, { 50, 50 }, { active = false, color = { 1, 1, 1, .5 } }),
  } })
end

local function rows(prefix, x, top)
  local out = {}
  for i, icon in ipairs(tasks) do
    out[#out + 1] = row(prefix .. (i - 1), icon, top - (i - 1) * 118)
  end
  return out
end

local taskRows = rows("Task", 147.5, 236)
-- The result's cards, in the order the control reads their children: the task's picture, its shadow on
-- the card, the veil that greys a task left undone, and the tick that pops onto one done.
local gradeRows = {}
for i, icon in ipairs(tasks) do
  gradeRows[#gradeRows + 1] = W.image("Grade" .. (i - 1), "clean/ui/row", { .5, .5 }, { -360 + (i - 1) * 180, -10 },
    { 160, 200 }, { type = "Sliced", children = {
      W.image("Icon", "clean/icons/" .. icon, { .5, .5 }, { 0, 10 }, { 120, 120 }),
      W.image("Left", "clean/ui/bar_back", { .5, .5 }, { 0, -62 }, { 90, 14 }, { type = "Sliced", color = { 1, 1, 1, .6 } }),
      W.image("Undone", "clean/ui/row", { .5, .5 }, { 0, 0 }, { 160, 200 }, { type = "Sliced", color = { .62, .6, .6, .62 } }),
      W.image("Check", "clean/ui/check", { .5, .5 }, { 48, -58 }, { 84, 84 }, { scale = 0 }),
    } })
end

-- A live tile of the hired cleaner's work: the picture in a white rounded frame (the tile's own image,
-- drawn under it). The view is the tile's first child and its size the second, as the control reads them.
-- The frame's picture keeps its shadow's 12 units round it, so 12 more of white show; the frames stand
-- 10 apart, and a row of three still fits a 4:3 screen.
local TILE, FRAME = { 410, 270 }, 24
local STEP = TILE[1] + 2 * (FRAME - 12) + 10
local function tile(i, x, y)
  return W.group("Tile" .. i, {
    T.object { "View", W.rect({ .5, .5 }, { 0, 0 }, TILE), C.RawImage { raycastTarget = false } },
    T.object { "Size", W.rect({ .5, .5 }, { 0, 0 }, TILE) },
  }, { pos = { x, y }, size = { TILE[1] + 2 * FRAME, TILE[2] + 2 * FRAME },
       components = { C.Image { sprite = "clean/ui/tile", type = "Sliced", raycastTarget = false } } })
end

return T.object { "清洁管理",
  C.CleanManager {
    ChooseCleanWayPanel = "Canvas/Choose", CleanBySelfBtn = "Canvas/Choose/Self", CleanByCleanerFreeBtn = "Canvas/Choose/Cleaner",
    UseCleanerBtn = "Canvas/SelfClean/Helper", CleanBySelfPanel = "Canvas/SelfClean", _cleanItemControl = "Canvas/SelfClean/Tasks",
    CleanGradePanel = "Canvas/Grade", _cleanGradeControl = "Canvas/Grade", CleanByCleanerPanel = "Canvas/Cleaner",
    _cleanerSplitScreenControl = "Canvas/Cleaner", BlackBg = "Canvas/Black", TimeBoard = "Canvas/SelfClean/Clock",
    TimeAmount = 300, ProgressBarRange = { 17, 196 }, TimeCounter = "Canvas/SelfClean/Clock/Seconds",
    ProgressBar = "Canvas/SelfClean/Clock/Bar", ShineRedEffect = "Canvas/SelfClean/Clock/Red", CameraMovePath = "Sweep",
    CleanEffect = "Sparkle",
  },
  -- A child who waits is shown the hand taking the tool to the dirt (the point moves, the hand follows).
  C.CleanIdleHint { Hand = "Canvas/Hint", Point = "HintPoint" },
  T.object { "HintPoint" },
  -- The closing sweep: from close over the window corner out to the whole back room.
  T.object { "Sweep", T.object { "From", at = { 46, 1.6, 2.2 }, rot = { 10, 180, 0 } }, T.object { "To", at = { 39.6, 1.55, 4.4 }, rot = { 9, 180, 0 } } },
  require("clean.set").backRoom(),
  T.object { "Sparkle", at = { 38, 1, .5 }, active = false, require("kit.fx").sparkles { at = { 0, 0, 0 }, rate = 40 } },
  T.object { "Canvas", C.RectTransform {}, C.Canvas { sortingOrder = 20 },
    W.full("Black", nil, { color = { 0, 0, 0, .6 }, active = false }),
    W.group("Hint", {
      W.image("Hand", "frontend/common/pointer", { .5, .5 }, { 10, -62 }, { 130, 130 }),
    }, { active = false, components = { C.WorldAnchor { copyScale = false } } }),
    W.group("Choose", {
      W.full("Shade", nil, { color = { 0, 0, 0, .35 } }),
      -- The choice fills the middle of the screen: two discs a hand wide, each a third of the screen high.
      W.image("Panel", "clean/ui/panel", { .5, .5 }, { 0, 0 }, { 920, 500 }, { type = "Sliced" }),
      W.button("Self", "clean/ui/choice_self", { .5, .5 }, { -215, 0 }, { 280, 280 }, {
        components = { C.CommonUIButtonBase {} },
        children = { W.image("Icon", "clean/icons/sponge", { .5, .5 }, { 0, 8 }, { 188, 188 }) } }),
      W.button("Cleaner", "clean/ui/choice_cleaner", { .5, .5 }, { 215, 0 }, { 280, 280 }, {
        components = { C.CommonUIButtonBase {} }, active = false,
        children = { W.image("Icon", "clean/icons/vacuum", { .5, .5 }, { 0, 8 }, { 188, 188 }) } }),
    }, { fill = true, active = false }),
    W.group("SelfClean", {
      W.group("Tasks", taskRows, { anchor = { 0, .5 }, anchorMin = { 0, 0 }, anchorMax = { 0, 1 },
        components = { C.CleanItemControl { _cleanItemList = { "Canvas/SelfClean/Tasks/Task0", "Canvas/SelfClean/Tasks/Task1",
          "Canvas/SelfClean/Tasks/Task2", "Canvas/SelfClean/Tasks/Task3", "Canvas/SelfClean/Tasks/Task4" } } } }),
      W.image("Clock", "clean/ui/board", { .5, 1 }, { 0, -60 }, { 340, 88 }, { type = "Sliced", active = false, children = {
        -- The seconds stand at the board's left, the track right of them; the bar drains towards the
        -- track's left end (its width runs over ProgressBarRange).
        W.image("Back", "clean/ui/bar_back", { 0, .5 }, { 125 + 196 / 2, -10 }, { 196, 30 }, { type = "Sliced" }),
        W.image("Bar", "clean/ui/bar", { 0, .5 }, { 125, -10 }, { 196, 30 }, { type = "Sliced", pivot = { 0, .5 } }),
        W.text("Seconds", "300", { .5, .5 }, { -110, 0 }, { 110, 60 }, { fontSize = 40, color = { .3, .2, .15, 1 }, outline = 0 }),
        -- Left of the seconds, the time left as a picture: a disc that empties as the bar drains.
        W.image("Timer", "clean/ui/timer_face", { 0, .5 }, { -30, 0 }, { 84, 84 }, {
          components = { C.TimeLeftRing { Ring = "Canvas/SelfClean/Clock/Timer/Left", Bar = "Canvas/SelfClean/Clock/Bar",
                                          BarRange = { 17, 196 } } },
          children = { W.image("Left", "clean/ui/timer_left", { .5, .5 }, { 0, 0 }, { 84, 84 },
                               { type = "Filled", fillMethod = "Radial360", fillOrigin = 2 }) } }),
        -- The last seconds redden the board itself, in its own rounded outline.
        W.image("Red", "clean/ui/board", { .5, .5 }, { 0, 0 }, { 340, 88 }, { type = "Sliced", color = { 1, .2, .2, .35 }, active = false }),
      } }),
      -- The hired cleaner's button stands under the corner button, not on it.
      W.button("Helper", "clean/ui/helper", W.corner.anchor, W.belowCorner(134), { 134, 134 }, {
        components = { C.CommonUIButtonBase {} }, active = false,
        children = { W.image("Icon", "clean/icons/vacuum", { .5, .5 }, { 0, 4 }, { 90, 90 }) } }),
    }, { fill = true, active = false }),
    W.group("Grade", {
      W.image("Panel", "clean/ui/panel", { .5, .5 }, { 0, 0 }, { 1000, 380 }, { type = "Sliced" }),
      table.unpack(gradeRows),
    }, { fill = true, active = false, components = { C.CleanGradeControl { CleanItemList = {
      "Canvas/Grade/Grade0", "Canvas/Grade/Grade1", "Canvas/Grade/Grade2", "Canvas/Grade/Grade3", "Canvas/Grade/Grade4" } } } }),
    W.group("Cleaner", {
      W.full("Back", nil, { color = { 1, .95, .85, 1 } }),
      -- The tiles stand in rows one frame apart, each row centred.
      W.group("Two", { tile(0, -STEP / 2, 0), tile(1, STEP / 2, 0) }, { fill = true, active = false }),
      W.group("Three", { tile(0, 0, 170), tile(1, -STEP / 2, -150), tile(2, STEP / 2, -150) },
        { fill = true, active = false }),
      W.group("Five", { tile(0, -STEP / 2, 180), tile(1, STEP / 2, 180), tile(2, -STEP, -150), tile(3, 0, -150),
                        tile(4, STEP, -150) }, { fill = true, active = false }),
      W.image("BarBack", "clean/ui/bar_back", { .5, 0 }, { 0, 40 }, { 960, 36 }, { type = "Sliced" }),
      W.image("Bar", "clean/ui/bar", { .5, 0 }, { -470, 40 }, { 0, 36 }, { type = "Sliced", pivot = { 0, .5 } }),
    }, { fill = true, active = false, components = { C.CleanerSplitScreenControl {
      ParentTransform = { "Canvas/Cleaner/Two", "Canvas/Cleaner/Three", "Canvas/Cleaner/Five" }, ProgressBar = "Canvas/Cleaner/Bar" } } }),
  },
}
