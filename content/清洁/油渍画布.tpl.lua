-- The oil stains' canvas: the worktop's splashes drawn over it, hidden where the sponge has painted.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"
return T.template(T.object { "油渍画布",
  C.CleanCanvasControl { StainPanel = "油渍面板", StainMat = "clean/oil", StainPicture = "clean/oil", BrushTex = "clean/brush" },
  set.stainPlane("油渍面板", "clean/oil", { 0, .863, 0 }, { 1.3, .5 }, { active = false }),
})
