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

return T.template(T.object { "GuideMask",
  C.GuideMaskController {
    GuideUICamera = "Camera", MaskObj = "Canvas/Mask", MaskTransform = "Canvas/Mask/Hole",
    MaskImgRect = "Canvas/Mask/Hole/MaskParent/Frame", MaskImg = "Canvas/Mask/Hole/MaskParent/Frame",
    MaskSpriteList = { "引导/ui/frame", "引导/ui/frame_dashed" },
    MaskParent = "Canvas/Mask/Hole/MaskParent", BlockParent = "Canvas/Mask/Hole/BlockParent",
    BlocksList = { "Canvas/Mask/Hole/BlockParent/Left", "Canvas/Mask/Hole/BlockParent/Right",
                   "Canvas/Mask/Hole/BlockParent/Up", "Canvas/Mask/Hole/BlockParent/Down" },
    SecondMask = "Canvas/Mask/Hole/BlockParent/Second",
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
          -- The second layer opens everything below the hole (the dark panel there gives way) under a
          -- lighter shade that lets every touch through, so the next thing to press there can be reached;
          -- its edge is the hole's, so it cuts through nothing the hole shows.
          T.object { "Second", active = false, C.RectTransform { sizeDelta = { 100, 100 }, pivot = pivots["下面"] },
            C.Image { color = { .08, .04, .08, .25 }, raycastTarget = false },
            C.UpdateBlocks { SideType = "下面", TargetMaskRectTransform = "Canvas/Mask/Hole/MaskParent/Frame",
                             RectTrans = "Canvas/Mask/Hole/BlockParent/Second" } } },
      },
    }, { fill = true, active = false }),
  },
})
