-- The mini-games' tutorial hand: a camera canvas of its own far from everything, over the whole screen,
-- with the pointing hand that taps (its pulse) or drags from one point to another.
local T = require "kit.template"
local W = require "frontend.widgets"
local D = require "minigame.displays"
local C = T.C

local root = T.object { "副本引导", at = { 0, 6000, 0 },
  T.object { "GuidCamera", at = { 0, 0, -800 },
    C.Camera { orthographic = true, orthographicSize = 384, nearClip = -600, farClip = 600, depth = 9, clear = "Depth",
               cullingMask = 1 << D.OVERLAY_LAYER } },
  T.object { "Canvas", C.RectTransform {},
    C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, worldCamera = "GuidCamera", sortingOrder = 30 },
    W.image("Hand", "frontend/common/pointer", { .5, .5 }, { 0, 0 }, { 150, 150 }, { active = false, pivot = { .35, .95 },
      components = { C.IdleMotion { enabled = false, pulse = .12, period = .6 } } }),
  },
  C.LittleGameGuidControl { GuidCamera = "GuidCamera", GuidHandAnimation = "Canvas/Hand", GuidHand = "Canvas/Hand" },
}

return T.template(D.on_layer(root, D.OVERLAY_LAYER))
