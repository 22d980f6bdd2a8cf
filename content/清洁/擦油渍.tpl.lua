-- Scrubbing the oil: brown splashes on the kitchen worktop come off under the sponge.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"
return T.template(T.object { "擦油渍", at = set.origin(2),
  C.CleanOilStepControl { StepCleanTool = "海绵", OilStainParent = "Stains", OriStainCanvas = "清洁/油渍画布",
                          BrushScale = 1.1, CleanRate = .65, CameraPoint = "机位", CameraFieldOfView = 40 },
  T.object { "Stains", T.object { "油污渍", at = { 0, .866, 0 }, C.BoxCollider { size = { 1.3, .01, .5 } } } },
  set.camera({ 0, 2.15, 1.3 }, 52),
  set.tool("海绵", "clean/sponge", { .45, .97, .3 }, { 90, 0, 0 }, { scale = 1.2 }),
})
