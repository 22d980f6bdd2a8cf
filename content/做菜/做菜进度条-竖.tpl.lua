-- The vertical progress bar of the board steps: four blocks in a column, a marker that slides down beside
-- them, the face and the Done button. It stands on a small world canvas beside the station, turned to
-- the camera; places are canvas units (the blocks span 11.35 to -9.84, the marker 10.48 to -9.78).
local T = require "kit.template"
local C = T.C

local function rect(at, size, pivot)
  return C.RectTransform { anchorMin = { .5, .5 }, anchorMax = { .5, .5 }, pivot = pivot or { .5, .5 },
                           anchoredPosition = at, sizeDelta = size }
end
local function block(name) return T.object { name, rect({ 0, 0 }, { 5, 5 }, { .5, 1 }), C.Image { raycastTarget = false } } end
local function line(name)
  return T.object { name, rect({ 0, 0 }, { 6.4, .45 }), C.Image { color = { 1, .98, .95, 1 }, raycastTarget = false } }
end

return T.template(T.object { "做菜进度条-竖",
  C.VerticalProgressBar {
    RegularPoinoter = "Canvas/Pointer", _colorBlockControl = "Canvas/Blocks", DoneButton = "Canvas/DoneBody/Done",
    FaceImg = "Canvas/Face",
    -- By the bar's colour: green, yellow, blue, red.
    Faces = { "kitchen/ui/face_happy", "kitchen/ui/face_soso", "kitchen/ui/face_soso", "kitchen/ui/face_sad" },
    WhiteLineList = { "Canvas/Lines/Line1", "Canvas/Lines/Line2", "Canvas/Lines/Line3" },
  },
  T.object { "Canvas", rot = { 0, 180, 0 }, scale = .0055,
    C.RectTransform { sizeDelta = { 40, 30 } }, C.Canvas { renderMode = "WorldSpace", sortingOrder = 5 },
    T.object { "Back", rect({ 0, .75 }, { 8.4, 23.4 }), C.Image { sprite = "kitchen/ui/step_card", type = "Sliced",
                                                                 pixelsPerUnitMultiplier = 14, raycastTarget = false } },
    -- The blocks hang from the bar's top and take their heights from the weights.
    T.object { "Blocks", rect({ 0, 11.35 }, { 5, 21.19 }, { .5, 1 }),
      C.VerticalLayoutGroup { childControlHeight = false, childControlWidth = false, childForceExpandHeight = false,
                              childAlignment = "UpperCenter" },
      C.ColorBlocksControl { BarDirection = "竖" },
      block("Block0"), block("Block1"), block("Block2"), block("Block3") },
    T.object { "Lines", rect({ 0, 0 }, { 0, 0 }), line("Line1"), line("Line2"), line("Line3") },
    T.object { "Pointer", rect({ -4.6, 10.48 }, { 3.6, 3.6 }),
      C.ProgressBarPointer { BarDirection = "竖" },
      T.object { "Body", rect({ 0, 0 }, { 3.6, 3.6 }), C.Image { sprite = "kitchen/ui/marker", raycastTarget = false } } },
    T.object { "Face", rect({ 0, 14.6 }, { 6, 6 }), C.Image { sprite = "kitchen/ui/face_sad", raycastTarget = false } },
    T.object { "DoneBody", rect({ 9.2, -6.5 }, { 9, 9 }),
      -- The button's rectangle is what a finger touches; its disc is drawn over all of it, the picture's
      -- margin for the shadow falling outside (the disc is 96 of the sprite's 120).
      T.object { "Done", rect({ 0, 0 }, { 9, 9 }), C.Image { color = { 1, 1, 1, 0 } }, C.BarDoneButton {},
        T.object { "Disc", rect({ 0, 0 }, { 9 * 120 / 96, 9 * 120 / 96 }),
                   C.Image { sprite = "kitchen/ui/button_done", raycastTarget = false } } } },
  },
})
