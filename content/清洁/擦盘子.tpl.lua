-- Washing the plates: three dirty plates wait on the left of the sink; each in turn slides into the
-- washing place, the sponge scrubs its sauce away, and it goes to the drainer on the right.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"

local function stack(name, x, n)
  local points = {}
  for i = 0, n - 1 do points[#points + 1] = T.object { tostring(i), at = { x, .862 + (n - 1 - i) * .016, 0 } } end
  return T.object { name, table.unpack(points) }
end

return T.template(T.object { "擦盘子", at = set.origin(0),
  C.CleanPlateStepControl {
    StepCleanTool = "海绵", Brush = "clean/brush", BrushSize = .65, OriStainTexture = "clean/sauce",
    OriStainMat = "clean/sauce", StainPicture = "clean/sauce", CleanRate = .6,
    CleanStuffList = { "清洁/盘子" },
    FromPointList = { "From/0", "From/1", "From/2" }, ToPointList = { "To/0", "To/1", "To/2" },
    CleanPlatePoint = "Wash", CameraPoint = "机位", CameraFieldOfView = 40,
  },
  stack("From", -.58, 3), stack("To", .58, 3),
  T.object { "Wash", at = { 0, .872, 0 } },
  set.camera({ 0, 2.02, 1.2 }, 50),
  set.tool("海绵", "clean/sponge", { .22, 1.56, .814 }, { 50, 180, 0 }, { scale = .55, rot = { -40, 180, 0 }, aim = true }),
})
