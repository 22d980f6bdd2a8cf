-- Wiping the window: smudges on the glass come off under the cloth.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"
return T.template(T.object { "擦窗户", at = set.origin(4),
  C.CleanWindowStepControl { StepCleanTool = "抹布", WindowStainParent = "Stains", OriStainCanvas = "清洁/窗户画布",
                             BrushScale = 1.2, CleanRate = .65, CameraPoint = "机位", CameraFieldOfView = 40 },
  T.object { "Stains", T.object { "窗户污渍", at = { 0, 1.32, -.265 }, C.BoxCollider { size = { 1.05, 1, .01 } } } },
  set.camera({ 0, 1.45, 1.6 }, 4),
  set.tool("抹布", "clean/cloth", { .4, 1.1, -.1 }, { 0, 180, 0 }, { scale = 1.2, rot = { -90, 0, 0 }, center = { 0, 0, 0 }, size = { .16, .16, .06 } }),
})
