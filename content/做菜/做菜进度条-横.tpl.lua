-- The dial of the heat steps: a long needle swings over a strip of four blocks (its turn, 11.35 to
-- -9.84 degrees, carries its tip from the left end to the right), with the up, stirring and seasoning
-- needles of the variants beside the regular one, the face and the Done button. A small world canvas
-- above the station, turned to the camera.
local T = require "kit.template"
local C = T.C

-- The layout below is written in dial units; the canvas counts U of its units to one, so that what the
-- bar sets in canvas units (the heads of a two-needle dial, 45 x 29) comes out at the size it means.
local U = 12.5
local RADIUS = 60                      -- the needles' length in dial units
local PER_DEGREE = RADIUS * math.pi / 180   -- the tip's travel a degree, in dial units

local function rect(at, size, pivot)
  return C.RectTransform { anchorMin = { .5, .5 }, anchorMax = { .5, .5 }, pivot = pivot or { .5, .5 },
                           anchoredPosition = { at[1] * U, at[2] * U }, sizeDelta = { size[1] * U, size[2] * U } }
end
local function block(name) return T.object { name, rect({ 0, 0 }, { 5, 4 }, { 0, .5 }), C.Image { raycastTarget = false } } end
-- A needle turns about the dial's centre, far below the strip; its head is the marker at the tip.
local function needle(name, color, active)
  return T.object { name, active = active, rect({ 0, -RADIUS }, { 1, 1 }, { .5, 0 }),
    C.ProgressBarPointer { BarDirection = "横" },
    T.object { "Body", rect({ 0, RADIUS + 3.6 }, { 3.4, 3.4 }),
      T.object { "Head", rect({ 0, 0 }, { 3.4, 3.4 }), C.Image { sprite = "kitchen/ui/marker", color = color, raycastTarget = false } } },
  }
end
local function line(name)
  return T.object { name, rect({ 0, -RADIUS }, { .45, 1 }, { .5, 0 }),
    T.object { "Mark", rect({ 0, RADIUS }, { .45, 5.2 }), C.Image { color = { 1, .98, .95, 1 }, raycastTarget = false } } }
end

return T.template(T.object { "做菜进度条-横",
  C.HorizontalProgressBar {
    RegularPoinoter = "Canvas/Pointer", UpPointer = "Canvas/UpPointer", StirPointer = "Canvas/StirPointer",
    SeasonPointer = "Canvas/SeasonPointer", CenterOfCircle = "Canvas/Centre",
    _colorBlockControl = "Canvas/Blocks", DoneButton = "Canvas/DoneBody/Done", FaceImg = "Canvas/Face",
    Faces = { "kitchen/ui/face_happy", "kitchen/ui/face_soso", "kitchen/ui/face_soso", "kitchen/ui/face_sad" },
    WhiteLineList = { "Canvas/Lines/Line1", "Canvas/Lines/Line2", "Canvas/Lines/Line3" },
  },
  T.object { "Canvas", rot = { 0, 180, 0 }, scale = .0055 / U,
    C.RectTransform { sizeDelta = { 40 * U, 20 * U } }, C.Canvas { renderMode = "WorldSpace", sortingOrder = 5 },
    T.object { "Back", rect({ 0, 1.5 }, { 28, 11 }), C.Image { sprite = "kitchen/ui/step_card", type = "Sliced",
                                                              pixelsPerUnitMultiplier = 14 / U, raycastTarget = false } },
    T.object { "Centre", rect({ 0, -RADIUS }, { 0, 0 }) },
    T.object { "Blocks", rect({ -11.35 * PER_DEGREE, 0 }, { 22.2, 4 }, { 0, .5 }),
      C.HorizontalLayoutGroup { childControlHeight = false, childControlWidth = false, childForceExpandWidth = false,
                                childAlignment = "MiddleLeft" },
      C.ColorBlocksControl { BarDirection = "横", DialUnitsPerDegree = PER_DEGREE * U },
      block("Block0"), block("Block1"), block("Block2"), block("Block3") },
    T.object { "Lines", rect({ 0, 0 }, { 0, 0 }), line("Line1"), line("Line2"), line("Line3") },
    needle("Pointer", { 1, 1, 1, 1 }), needle("UpPointer", { .3, .6, .9, 1 }, false),
    needle("StirPointer", { 1, .8, .2, 1 }, false), needle("SeasonPointer", { .95, .6, .65, 1 }, false),
    -- The face sits on the card's top at its inner end, so nothing of the bar reaches out sideways over
    -- the station beside it (an oven's knobs) past the card.
    T.object { "Face", rect({ -10, 10.5 }, { 7, 7 }), C.Image { sprite = "kitchen/ui/face_soso", raycastTarget = false } },
    T.object { "DoneBody", rect({ 18.5, 1 }, { 9, 9 }),
      -- The button's rectangle is what a finger touches; its disc is drawn over all of it, the picture's
      -- margin for the shadow falling outside (the disc is 96 of the sprite's 120).
      T.object { "Done", rect({ 0, 0 }, { 9, 9 }), C.Image { color = { 1, 1, 1, 0 } }, C.BarDoneButton {},
        T.object { "Disc", rect({ 0, 0 }, { 9 * 120 / 96, 9 * 120 / 96 }),
                   C.Image { sprite = "kitchen/ui/button_done", raycastTarget = false } } } },
  },
})
