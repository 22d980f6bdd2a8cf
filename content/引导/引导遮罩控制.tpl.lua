-- The tutorials' mask: a dark screen with a framed hole over the one thing to touch. Four dark panels
-- frame the hole and follow its size; the frame itself takes taps while the mask is not clickable.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local shade = { .08, .04, .08, .62 }
local pivots = { ["左边"] = { 1, .5 }, ["右边"] = { 0, .5 }, ["上面"] = { .5, 0 }, ["下面"] = { .5, 1 } }
local function block(name, side)
  return T.object { name, C.RectTransform { sizeDelta = { 100, 100 }, pivot = pivots[side] },
    C.Image { color = shade, raycastTarget = true },
    C.UpdateBlocks { SideType = side, TargetMaskRectTransform = "Canvas/Mask/Hole/MaskParent/Frame",
                     RectTrans = "Canvas/Mask/Hole/BlockParent/" .. name } }
end
-- A panel of the second layer, around its own hole.
local function second(name, side)
  local at = "Canvas/Mask/Hole/BlockParent/Second/Hole/"
  return T.object { name, C.RectTransform { sizeDelta = { 100, 100 }, pivot = pivots[side] },
    C.Image { color = shade, raycastTarget = true },
    C.UpdateBlocks { SideType = side, TargetMaskRectTransform = at .. "Frame", RectTrans = at .. name } }
end

return T.template(T.object { "GuideMask",
  C.GuideMaskController {
    GuideUICamera = "Camera", MaskObj = "Canvas/Mask", MaskTransform = "Canvas/Mask/Hole",
    MaskImgRect = "Canvas/Mask/Hole/MaskParent/Frame", MaskImg = "Canvas/Mask/Hole/MaskParent/Frame",
    MaskSpriteList = { "引导/ui/frame", "引导/ui/frame_dashed" },
    MaskParent = "Canvas/Mask/Hole/MaskParent", BlockParent = "Canvas/Mask/Hole/BlockParent",
    BlocksList = { "Canvas/Mask/Hole/BlockParent/Left", "Canvas/Mask/Hole/BlockParent/Right",
                   "Canvas/Mask/Hole/BlockParent/Up", "Canvas/Mask/Hole/BlockParent/Down" },
    SecondMask = "Canvas/Mask/Hole/BlockParent/Second",
    SecondHole = "Canvas/Mask/Hole/BlockParent/Second/Hole",
    SecondFrame = "Canvas/Mask/Hole/BlockParent/Second/Hole/Frame",
    SecondUp = "Canvas/Mask/Hole/BlockParent/Second/Hole/Up",
    Hand = "Canvas/Mask/Hole/Hand",
  },
  T.object { "Camera", at = { 0, -8000, -1 },
    C.Camera { orthographic = true, orthographicSize = 384, nearClip = .1, farClip = 10, depth = 20, clear = "Depth" } },
  T.object { "Canvas", C.RectTransform {}, C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 60 },
    W.group("Mask", {
      T.object { "Hole", C.RectTransform { sizeDelta = { 0, 0 } },
        T.object { "MaskParent", C.RectTransform { sizeDelta = { 0, 0 } },
          T.object { "Frame", C.RectTransform { sizeDelta = { 140, 140 } },
            C.Image { sprite = "引导/ui/frame", type = "Sliced", raycastTarget = false } } },
        T.object { "BlockParent", C.RectTransform { sizeDelta = { 0, 0 } },
          block("Left", "左边"), block("Right", "右边"), block("Up", "上面"), block("Down", "下面"),
          -- The second layer takes the place of the dark panel below the hole, at the same shade, and has a
          -- hole of its own over the next thing to press (the menu's confirm button): its panels tile what
          -- lies below the first hole less the second one, so the whole screen stays evenly dim.
          T.object { "Second", active = false, C.RectTransform { sizeDelta = { 0, 0 } },
            T.object { "Hole", C.RectTransform { sizeDelta = { 0, 0 } },
              T.object { "Frame", C.RectTransform { sizeDelta = { 0, 0 } },
                C.Image { sprite = "引导/ui/frame", type = "Sliced", raycastTarget = false } },
              second("Left", "左边"), second("Right", "右边"), second("Up", "上面"), second("Down", "下面") } } },
        -- The hand taps in the hole whenever the hole lets a touch through, so a child sees at once what to do.
        T.object { "Hand", active = false, C.RectTransform { sizeDelta = { 0, 0 } },
          W.image("Picture", "frontend/common/pointer", { .5, .5 }, { 10, -62 }, { 130, 130 },
                  { components = { C.IdleMotion { bob = { 0, 24, 0 }, period = .8 } } }) },
      },
    }, { fill = true, active = false }),
  },
})
