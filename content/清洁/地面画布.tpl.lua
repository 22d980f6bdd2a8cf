-- The floor's canvas: mud splashes on the tiles, one under each piece of trash.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"
return T.template(T.object { "地面画布",
  C.CleanCanvasControl { StainPanel = "地面面板", StainMat = "clean/floor_mud", StainPicture = "clean/floor_mud",
                         BrushTex = "clean/brush" },
  set.stainPlane("地面面板", "clean/floor_mud", { 0, .003, .2 }, { 1.6, 1.2 }, { active = false }),
})
