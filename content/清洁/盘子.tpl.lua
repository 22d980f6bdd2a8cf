-- A plate to wash: the plate with three sauce stains on it, each its own little picture that the
-- sponge's painter wipes away (child 1 holds them, named after their painters).
local T = require "kit.template"
local C = T.C

local function stain(i, x, z, yaw, size)
  return T.object { "污渍" .. i, at = { x, .0098, z }, rot = { 0, yaw, 0 }, scale = { size, 1, size },
    C.MeshRenderer { mesh = "clean/stain_plane", materials = { "clean/sauce" } },
    C.MeshCollider { sharedMesh = "clean/stain_plane" },
  }
end

return T.template(T.object { "擦盘子-盘子0",
  C.BoxCollider { center = { 0, .006, 0 }, size = { .27, .012, .27 } },
  T.object { "Plate", C.MeshRenderer { mesh = "food/plate" } },
  T.object { "Stains", stain(0, -.04, -.025, 20, .12), stain(1, .04, .01, 140, .11), stain(2, -.01, .05, 260, .1) },
})
