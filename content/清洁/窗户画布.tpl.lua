-- The window's canvas: smudges over the glass, hidden where the cloth has painted.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"
return T.template(T.object { "窗户画布",
  C.CleanCanvasControl { StainPanel = "窗户面板", StainMat = "clean/window", StainPicture = "clean/window", BrushTex = "clean/brush" },
  set.stainPlane("窗户面板", "clean/window", { 0, 1.32, -.27 }, { 1.05, 1 }, { mesh = "clean/window_pane", active = false }),
})
