-- Sweeping the floor: five pieces of trash lie on muddy tiles; the vacuum cleaner picks each up and
-- wipes the mud under it away.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"
return T.template(T.object { "扫地", at = set.origin(3),
  C.CleanFloorStepControl { StepCleanTool = "吸尘器", OriStainCanvas = "清洁/地面画布", BrushScale = 1.4, CleanRate = .65,
                            CleanStuffList = { "清洁/垃圾/纸团", "清洁/垃圾/易拉罐", "清洁/垃圾/香蕉皮", "清洁/垃圾/纸盒", "清洁/垃圾/纸巾" },
                            TrashPointList = { "Spots/0", "Spots/1", "Spots/2", "Spots/3", "Spots/4" },
                            CameraPoint = "机位", CameraFieldOfView = 40 },
  T.object { "Spots", T.object { "0", at = { -0.488, .004, -0.072 } }, T.object { "1", at = { 0.000, .004, -0.119 } }, T.object { "2", at = { 0.481, .004, -0.025 } }, T.object { "3", at = { -0.269, .004, 0.444 } }, T.object { "4", at = { 0.294, .004, 0.467 } } },
  T.object { "地面污渍", at = { 0, .004, .2 }, C.BoxCollider { size = { 1.6, .006, 1.2 } } },
  set.camera({ 0, 2.1, 1.75 }, 55),
  set.tool("吸尘器", "clean/vacuum", { .55, .1, .85 }, { 90, 0, 0 }, { center = { 0, .1, 0 }, size = { .16, .22, .1 } }),
})
