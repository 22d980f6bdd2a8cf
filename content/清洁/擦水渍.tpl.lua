-- Wiping the water: puddles on the floor shrink and fade under the cloth, three touches each.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"

local function puddle(i, x, z, yaw, s)
  return T.object { "垃圾水渍" .. i, at = { x, .002, z }, rot = { 0, yaw, 0 }, scale = s,
    C.BoxCollider { center = { 0, .01, 0 }, size = { .3, .03, .24 } },
    T.object { "Water", C.MeshRenderer { mesh = "clean/puddle" } },
  }
end

return T.template(T.object { "擦水渍", at = set.origin(1),
  C.CleanWaterStepControl { StepCleanTool = "抹布", WaterStainParent = "Puddles", CameraPoint = "机位", CameraFieldOfView = 40 },
  T.object { "Puddles",
    puddle(0, -.5, .1, 10, 1), puddle(1, .05, -.25, 80, 1), puddle(2, .55, .2, 150, 1), puddle(3, -.1, .55, 230, 1) },
  set.camera({ 0, 1.9, 1.75 }, 48),
  set.tool("抹布", "clean/cloth", { .4, .12, .75 }, { 90, 0, 0 }, { scale = 1.4 }),
})
